#!/usr/bin/env bash
# Runs README's commands on a fresh Debian system of the given release, as a
# new user would: a root made with debootstrap from the Debian archive of
# this machine's apt sources, the project copied in as a clone, then
#   scripts/test.sh      every test (it installs what it needs itself),
#   scripts/start.sh     the program started on the demo board and left,
#   scripts/package.sh   the Debian package, built and checked by lintian,
# and the package installed on a second, clean root of the same release and
# tried there (scripts/try-package.sh).
#   scripts/test-debian.sh 13              Debian 13 (trixie)
#   scripts/test-debian.sh 12              Debian 12 (bookworm)
#   scripts/test-debian.sh 12 --try DEB    only the clean install of DEB
# Needs root (debootstrap, chroot, mounts). The roots are made anew on every
# run (debootstrap takes under a minute; the run's second root is a copy of
# what it made), so a run never sees what an earlier one left; only the
# downloaded package files are kept between runs, in build/debian-N/debs,
# and apt and debootstrap check each against the archive's signed index
# before using it. TALVOR_JOBS sets how many jobs run
# at a time (default: one per core); TALVOR_DEBIAN_ARCHIVE=URI names another
# Debian archive.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-}
case "$release" in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  *)
    echo "usage: scripts/test-debian.sh 12|13 [--try DEB]" >&2
    exit 2
    ;;
esac
try_only=
if [ "${2:-}" = --try ]; then
  try_only=$(realpath "${3:?usage: scripts/test-debian.sh 12|13 --try DEB}")
elif [ $# -gt 1 ]; then
  echo "usage: scripts/test-debian.sh 12|13 [--try DEB]" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "test-debian: needs root (debootstrap, chroot and mounts)" >&2
  exit 1
fi
"$root/scripts/deps.sh" debian
jobs=${TALVOR_JOBS:-$(nproc)}
work="$root/build/debian-$release"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# The URI of the Debian archive (not its security or update suites) in the
# machine's apt sources, deb822 or one-line.
debian_archive() {
  local files=()
  for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && files+=("$f"); done
  if [ ${#files[@]} -gt 0 ]; then
    awk 'BEGIN { RS = ""; FS = "\n" }
         {
           uri = ""; main = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split(substr($i, 6), u, " "); uri = u[1] }
             if ($i ~ /^Suites:/) { n = split(substr($i, 8), s, " ")
               for (j = 1; j <= n; j++) if (s[j] !~ /-/) main = 1 }
           }
           if (main && uri != "") { print uri; exit }
         }' "${files[@]}"
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -E 's/\[[^]]*\]//' /etc/apt/sources.list |
      awk '$1 == "deb" && $3 !~ /-/ { print $2; exit }'
  fi
}
archive=${TALVOR_DEBIAN_ARCHIVE:-$(debian_archive | head -n1)}
if [ -z "$archive" ]; then
  echo "test-debian: no Debian archive in the apt sources; set TALVOR_DEBIAN_ARCHIVE=URI" >&2
  exit 1
fi
# The security suite lives beside the archive, as on deb.debian.org.
security=${archive%/debian}/debian-security
[ "$security" != "$archive/debian-security" ] || security=

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[$i]}" 2>/dev/null || umount -lR "${mounted[$i]}" || true; done
}
trap cleanup EXIT

# Removes root $1, and first what an interrupted run left mounted there:
# rm must not reach the machine's /dev through it.
remove_root() {
  local dir=$1 m
  while read -r m; do umount -R "$m" 2>/dev/null || umount -lR "$m"; done < <(awk -v d="$dir/" 'index($2, d) == 1 { print $2 }' /proc/mounts | sort -r)
  rm -rf --one-file-system "$dir"
}

# The release as debootstrap makes it, once a run, in $work/pristine: never
# mounted on nor entered, it is copied for each root of the run.
pristine="$work/pristine"
pristine_made=
make_pristine() {
  [ -z "$pristine_made" ] || return 0
  remove_root "$pristine"
  mkdir -p "$work/debs"
  echo "test-debian: Debian $release ($suite) from $archive"
  if ! debootstrap --variant=minbase --include=git,ca-certificates --cache-dir="$work/debs" --keyring="$keyring" \
      "$suite" "$pristine" "$archive" >"$pristine.log" 2>&1; then
    tail -n 20 "$pristine.log" >&2
    echo "test-debian: debootstrap failed (the whole log: $pristine.log)" >&2
    exit 1
  fi
  {
    echo "deb $archive $suite main"
    echo "deb $archive $suite-updates main"
    [ -z "$security" ] || echo "deb $security $suite-security main"
  } >"$pristine/etc/apt/sources.list"
  pristine_made=yes
}

# A fresh root of the release in $1, ready to chroot into.
make_root() {
  local dir=$1
  make_pristine
  remove_root "$dir"
  cp -a "$pristine" "$dir"
  echo "test-debian: a fresh Debian $release root in $dir"
  mkdir -p "$work/debs/apt/partial"
  mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
  mount --rbind /dev "$dir/dev" && mounted+=("$dir/dev")
  mount --bind "$work/debs/apt" "$dir/var/cache/apt/archives" && mounted+=("$dir/var/cache/apt/archives")
  cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
}

# Runs a bash script inside root $1 with a clean environment.
in_root() {
  local dir=$1
  shift
  chroot "$dir" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=xterm-256color LANG=C.UTF-8 TALVOR_JOBS="$jobs" bash -euo pipefail -c "$@"
}

# The package tried on a clean root of the release.
try_package() {
  local deb=$1 clean="$work/clean"
  make_root "$clean"
  mkdir -p "$clean/tmp/try"
  cp "$deb" "$root/scripts/try-package.sh" "$clean/tmp/try/"
  in_root "$clean" "cd /tmp/try && ./try-package.sh ./$(basename "$deb")"
  echo "test-debian: $(basename "$deb") installed and tried on a clean Debian $release"
}

if [ -n "$try_only" ]; then
  try_package "$try_only"
  exit 0
fi

start=$(date +%s)
tree="$work/root"
make_root "$tree"
# A clone of this checkout, then the files of its work tree on top (the same
# as the clone where nothing is changed), owned as a clone would be.
git clone -q --no-local "$root" "$tree/work/talvor"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
   tar --null -T - -cf -) | tar -xf - -C "$tree/work/talvor"

in_root "$tree" "cd /work/talvor && apt-get update -qq && scripts/test.sh"
echo "test-debian: scripts/test.sh passed on Debian $release after $(($(date +%s) - start)) s"

# start.sh on a terminal: the About window, then the main window, then
# File > Exit.
in_root "$tree" '
  cd /work/talvor
  tmux -L start new-session -d -x 80 -y 25 "scripts/start.sh; echo exit=\$? >/tmp/start.status; sleep 60"
  wait_for() {
    for _ in $(seq 600); do
      tmux -L start capture-pane -p | grep -qF "$1" && return 0
      sleep 0.1
    done
    tmux -L start capture-pane -p >&2
    echo "test-debian: start.sh never showed \"$1\"" >&2
    exit 1
  }
  wait_for "T A L V O R  for PC Board BBS"
  tmux -L start send-keys M-o
  wait_for "TAL VOR"
  tmux -L start send-keys M-f
  wait_for "Text Editor"
  tmux -L start send-keys x
  for _ in $(seq 100); do [ -f /tmp/start.status ] && break; sleep 0.1; done
  tmux -L start kill-server
  grep -qx exit=0 /tmp/start.status || { echo "test-debian: start.sh did not end cleanly" >&2; exit 1; }'
echo "test-debian: scripts/start.sh started the program and File > Exit ended it"

in_root "$tree" "cd /work/talvor && scripts/package.sh"
deb=$(ls "$tree"/work/talvor/build-package/talvor_*.deb)
mkdir -p "$work/out"
rm -f "$work/out"/talvor_*.deb
cp "$deb" "$work/out/"
try_package "$work/out/$(basename "$deb")"
echo "test-debian: Debian $release passed in $(($(date +%s) - start)) s; the package is in $work/out/"
