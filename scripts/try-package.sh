#!/usr/bin/env bash
# Installs a Talvor package and tries it as a sysop would, on a clean Debian
# system (a fresh debootstrap root: scripts/test-debian.sh copies the
# package and this script into one and runs it there, chrooted, with /proc
# and /dev mounted). Needs root and the Debian archive of the apt sources;
# it stands alone, without the rest of the tree.
#   scripts/try-package.sh talvor_VERSION_ARCH.deb
# In turn:
#   - man-db and tmux from the archive, as a sysop's machine has them, and
#     the package with apt-get, which brings what it depends on;
#   - talvor --version: the package's release, and FINAL CUT's notice;
#   - man talvor and man 5 talvor;
#   - the job of the examples' crontab line on a copy of their demo board,
#     run as cron runs it: the menus it makes pass talvor check, and a second
#     run changes nothing (without the examples: make-rip and check on a
#     small converted file);
#   - the full-screen program in tmux in a scratch folder: the About window,
#     OK, the main window, File > Exit, and the exit status 0.
# A failure says what failed and exits 1.
set -euo pipefail
deb=${1:-}
if [ $# -ne 1 ] || [ ! -f "$deb" ]; then
  echo "usage: scripts/try-package.sh talvor_VERSION_ARCH.deb" >&2
  exit 2
fi
deb=$(realpath "$deb")
fail() {
  echo "try-package: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "needs root (apt-get install)"

scratch=$(mktemp -d /tmp/try-talvor.XXXXXX)
socket="try-talvor-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq || fail "apt-get update failed"
apt-get install -y -qq man-db tmux >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "man-db and tmux did not install"; }
apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt-get install $deb failed"; }
version=$(dpkg-deb --field "$deb" Version)
upstream=${version%%[~+-]*}  # 1.3.0 of 1.3.0~deb12u1
installed=$(dpkg-query -W -f='${Version}' talvor 2>/dev/null) || fail "talvor is not installed after apt-get install"
[ "$installed" = "$version" ] || fail "talvor $installed is installed, not the package's $version"
echo "try-package: talvor $version installed"
talvor=/usr/bin/talvor
[ "$(command -v talvor)" = "$talvor" ] || fail "talvor on PATH is $(command -v talvor), not $talvor"
if ldd "$talvor" | grep 'not found'; then
  fail "$talvor needs libraries that are not installed"
fi

# The version line is the release of the package without its Debian
# release (1.3.0 of 1.3.0~deb12u1); FINAL CUT's notice follows the licences.
"$talvor" --version >"$scratch/version" 2>&1 || { cat "$scratch/version" >&2; fail "talvor --version failed"; }
[ "$(head -n 1 "$scratch/version")" = "talvor $upstream" ] ||
  fail "talvor --version says \"$(head -n 1 "$scratch/version")\", the package is $version"
grep -q "built on the FINAL CUT library [0-9]" "$scratch/version" || fail "talvor --version does not name FINAL CUT and its release"
grep -q "GNU Lesser General Public" "$scratch/version" || fail "talvor --version does not name FINAL CUT's licence"
echo "try-package: $(head -n 1 "$scratch/version"), $(grep -o 'FINAL CUT library [0-9.]*' "$scratch/version")"

# The manual pages, as man finds them (its header line names the page).
for page in "1 talvor" "5 talvor"; do
  # shellcheck disable=SC2086
  if ! MANWIDTH=80 man -P cat $page >"$scratch/man" 2>"$scratch/man.err"; then
    cat "$scratch/man.err" >&2
    fail "man $page failed"
  fi
  grep -q "^TALVOR(${page%% *})" "$scratch/man" || fail "man $page did not show the page talvor(${page%% *})"
  echo "try-package: man $page: $(wc -l <"$scratch/man") lines"
done

# Modification times and sizes of the files of folder $1, one a line.
stamps() {
  find "$1" -type f -printf '%P %T@ %s\n' | sort
}

# The RIP menus (DoorsR, CnfnR.SPA, ...) of folder $1 that are not in the
# list of names $2, checked; their number.
check_menus() {
  local dir=$1 old=$2 made=0 f
  while IFS= read -r f; do
    case "$f" in
      *R | *R.*) ;;
      *) continue ;;
    esac
    made=$((made + 1))
    "$talvor" check "$dir/$f" >"$scratch/check" 2>&1 || { cat "$scratch/check" >&2; fail "talvor check $f failed"; }
  done < <(comm -13 <(printf '%s\n' "$old") <(ls -1 "$dir"))
  [ "$made" -gt 0 ] || fail "no RIP menu was made in $dir"
  echo "$made"
}

examples=/usr/share/doc/talvor/examples
if [ -f "$examples/crontab" ] && [ -d "$examples/demo-board" ]; then
  # The job is the commented line that starts with its time:
  # "# 15 4 * * * cd FOLDER && COMMAND && ..."; the file's steps before
  # the first night include the line that sets the BBS name in ripcfg.cfg.
  job=$(sed -n 's/^# \([0-9*][^ ]* [^ ]* [^ ]* [^ ]* [^ ]*\) \(cd .*\)$/\2/p' "$examples/crontab")
  [ "$(printf '%s\n' "$job" | grep -c .)" -eq 1 ] || fail "$examples/crontab holds no single job line"
  folder=$(printf '%s' "$job" | sed -n 's/^cd \([^ ]*\) && .*/\1/p')
  [ -n "$folder" ] || fail "the job of $examples/crontab does not start with \"cd FOLDER && \": $job"
  name_step=$(sed -n 's/^#  *\(.*> *ripcfg\.cfg\)$/\1/p' "$examples/crontab" | head -n 1)
  [ -n "$name_step" ] || fail "$examples/crontab does not say how to set the BBS name"
  board="$scratch/board"
  cp -r "$examples/demo-board" "$board"
  (cd "$board" && sh -c "$name_step") || fail "the crontab's step \"$name_step\" failed"
  line="cd $board && ${job#cd "$folder" && }"
  listed=$(ls -1 "$board")
  for night in 1 2; do
    before=$(stamps "$board")
    # As cron runs it: sh, an almost empty environment, no terminal.
    if ! env -i PATH=/usr/bin:/bin /bin/sh -c "$line" </dev/null >"$scratch/job" 2>&1; then
      cat "$scratch/job" >&2
      fail "the crontab's job failed on night $night on the demo board: $line"
    fi
    [ ! -s "$scratch/job" ] || { cat "$scratch/job" >&2; fail "the crontab's job wrote output, which cron would mail"; }
    if [ "$night" -eq 2 ] && [ "$(stamps "$board")" != "$before" ]; then
      fail "the crontab's job changed the demo board again on a second run with nothing new"
    fi
  done
  made=$(check_menus "$board" "$listed")
  echo "try-package: the crontab's job on the demo board made RIP menus that pass talvor check ($made), and a second run left them be"
else
  # Two described doors of a converted file, as Save writes it.
  mkdir "$scratch/board"
  printf ' 1\r\nBLACKJCK Card Games             1\r\nLORD     Legend of the Red Drag 3\r\n' >"$scratch/board/Ripdoors"
  (cd "$scratch/board" && "$talvor" make-rip Ripdoors --bbs "Owl BBS") || fail "talvor make-rip failed"
  check_menus "$scratch/board" Ripdoors >/dev/null
  echo "try-package: no examples installed; talvor make-rip made DoorsR, which passes talvor check"
fi

# The full-screen program on an 80 x 25 terminal, in a folder of its own.
mkdir "$scratch/screen"
tmux -L "$socket" -f /dev/null start-server \; set-option -g status off \; \
  new-session -d -x 80 -y 25 -c "$scratch/screen" "$talvor; echo \$? >$scratch/screen.status; sleep 60"
wait_for() {
  for _ in $(seq 300); do
    tmux -L "$socket" capture-pane -p | grep -qF "$1" && return 0
    sleep 0.1
  done
  tmux -L "$socket" capture-pane -p >&2
  fail "the full-screen program never showed \"$1\" (its screen is above)"
}
wait_for "T A L V O R  for PC Board BBS"
tmux -L "$socket" send-keys M-o  # OK: the main window
wait_for "TAL VOR ${upstream%.*}"  # its title names the release, 1.3
tmux -L "$socket" send-keys M-f  # File
wait_for "Text Editor"
tmux -L "$socket" send-keys x  # Exit
for _ in $(seq 300); do
  [ -s "$scratch/screen.status" ] && break
  sleep 0.1
done
[ -s "$scratch/screen.status" ] || { tmux -L "$socket" capture-pane -p >&2; fail "File > Exit did not end the program"; }
[ "$(cat "$scratch/screen.status")" = 0 ] || fail "the full-screen program ended with status $(cat "$scratch/screen.status")"
echo "try-package: the full-screen program showed the About and the main window, and File > Exit ended it"
echo "try-package: $(basename "$deb") works"
