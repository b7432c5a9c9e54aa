#!/usr/bin/env bash
# Builds Talvor's Debian package the Debian way, dpkg-buildpackage on debian/,
# in a copy of the tree's files (tracked, and untracked but not ignored)
# under build-package/, so the tree itself is left as it is:
#   build-package/talvor_VERSION_ARCH.deb
# VERSION is the project's for the Debian release of this machine:
# 1.3.0~deb12u1 on Debian 12, 1.3.0~deb13u1 on Debian 13. The copy's
# debian/changelog is that one entry, dated at the last commit, whose time is
# also SOURCE_DATE_EPOCH: two builds of a commit give the same bytes. Then
# the package is checked: Depends without FINAL CUT where it is linked in
# and Built-Using naming its source package, no path of the build folder in
# any file, and lintian, whose errors and warnings fail (the pedantic and
# informational tags are shown).
#   scripts/package.sh             build and check
#   scripts/package.sh --twice     build twice, in two folders of different
#                                  names, and compare the packages (and their
#                                  debug symbols) byte for byte
#   scripts/package.sh --install   then, as root, install it and try it
#                                  (scripts/try-package.sh), and remove it
# The package's fields:
#   TALVOR_MAINTAINER  "Name <address>" (default: "$DEBFULLNAME <$DEBEMAIL>",
#                      or DEBEMAIL where it holds both, else a placeholder)
#   TALVOR_HOMEPAGE    the Homepage field, and the copyright file's Source
#                      (default: none)
# TALVOR_JOBS sets how many jobs run at a time (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=once
case "${1:-}" in
  "") ;;
  --twice) mode=twice ;;
  --install) mode=install ;;
  *)
    echo "usage: scripts/package.sh [--twice | --install]" >&2
    exit 2
    ;;
esac
[ $# -le 1 ] || { echo "usage: scripts/package.sh [--twice | --install]" >&2; exit 2; }
"$root/scripts/deps.sh" package
jobs=${TALVOR_JOBS:-$(nproc)}
build="$root/build-package"

fail() {
  echo "package: $*" >&2
  exit 1
}

# The version: the project's, and the Debian release of this machine.
project=$(sed -nE 's/^project\(talvor VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
[ -n "$project" ] || fail "no project version in CMakeLists.txt"
# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
# shellcheck source=/dev/null
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ $release =~ ^[0-9]+$ && -n $codename ]] ||
  fail "/etc/os-release names no numbered Debian release (VERSION_ID \"$release\"): the version is made for one"
version="$project~deb${release}u1"
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

# The date of the package and of everything in it: the last commit's.
epoch=$(git -C "$root" log -1 --format=%ct) || fail "no commit to date the package by"
changelog_date=$(date -u -R -d "@$epoch")

maintainer=${TALVOR_MAINTAINER:-}
if [ -z "$maintainer" ]; then
  if [[ ${DEBEMAIL:-} == *"<"* ]]; then
    maintainer=$DEBEMAIL
  elif [ -n "${DEBFULLNAME:-}" ] && [ -n "${DEBEMAIL:-}" ]; then
    maintainer="$DEBFULLNAME <$DEBEMAIL>"
  else
    maintainer="Talvor developers <talvor@example.org>"
  fi
fi
name_address='^[^<>,]*[^<>, ] <[^<>@ ]+@[^<>@ ]+>$'
[[ $maintainer =~ $name_address ]] ||
  fail "the maintainer must read \"Name <address>\", not \"$maintainer\" (TALVOR_MAINTAINER)"
homepage=${TALVOR_HOMEPAGE:-}
[ -z "$homepage" ] || [[ $homepage =~ ^https?://[^[:space:]]+$ ]] ||
  fail "the home page must be an http or https address, not \"$homepage\" (TALVOR_HOMEPAGE)"

# TEXT as the replacement of a sed s|||: its \, & and | as themselves.
sed_text() {
  printf '%s' "$1" | sed 's/[\\&|]/\\&/g'
}

# The tree's files as git has them (a file deleted but not yet committed is
# left out), taken once: both builds of --twice start from the same files,
# whatever changes in the tree meanwhile.
mkdir -p "$build"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
   tar --null -T - -cf -) >"$build/source.tar"

# The files copied to $1/talvor-VERSION with the changelog entry and the
# fields of this build; the package is built there.
build_in() {
  local dir=$1 tree="$1/talvor-$project"
  rm -rf "$dir"
  mkdir -p "$tree"
  tar -xf "$build/source.tar" -C "$tree"
  cat >"$tree/debian/changelog" <<EOF
talvor ($version) $codename; urgency=medium

  * Talvor $project, built for Debian $release ($codename).
  * The changes of the release are in NEWS.gz beside this file.

 -- $maintainer  $changelog_date
EOF
  local control="$tree/debian/control"
  sed -i "s|^Maintainer: .*|Maintainer: $(sed_text "$maintainer")|" "$control"
  # Homepage goes in the source's paragraph, the first.
  [ -z "$homepage" ] ||
    sed -i "0,/^Standards-Version: /s|^Standards-Version: .*|Homepage: $(sed_text "$homepage")\n&|" "$control"
  echo "package: building talvor $version in $tree"
  if ! (cd "$tree" && umask 022 && env LC_ALL=C.UTF-8 TZ=UTC SOURCE_DATE_EPOCH="$epoch" \
          dpkg-buildpackage -us -uc -b -j"$jobs") >"$dir/build.log" 2>&1; then
    tail -n 30 "$dir/build.log" >&2
    fail "dpkg-buildpackage failed (the whole log: $dir/build.log)"
  fi
}

# The package built in $1, checked.
check() {
  local dir=$1 deb="$1/talvor_${version}_${arch}.deb" unpacked="$1/unpacked" f
  [ -f "$deb" ] || fail "dpkg-buildpackage wrote no $deb"
  dpkg-deb --field "$deb" Package Version Architecture Maintainer Homepage Depends Built-Using
  rm -rf "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  # Linked to libfinal.so: FINAL CUT keeps its soname across releases whose
  # classes differ, so the program must depend on the release it was built
  # on, not on any later one. Linked in (libfinal.a): no libfinal0 at all,
  # and Built-Using names the library's source package, as Debian's policy
  # asks for a library under the LGPL.
  if readelf -d "$unpacked/usr/bin/talvor" | grep -q 'NEEDED.*\[libfinal\.so'; then
    dpkg-deb --field "$deb" Depends | grep -qE 'libfinal0 \(<< [0-9.]+~\)' ||
      fail "Depends does not hold libfinal0 to the release it was built on"
  else
    ! dpkg-deb --field "$deb" Depends | grep -q libfinal || fail "FINAL CUT is linked in, yet Depends names it"
    dpkg-deb --field "$deb" Built-Using | grep -qxE 'finalcut \(= [^)]+\)' ||
      fail "FINAL CUT is linked in, and Built-Using does not name its source package"
    grep -q '^License: LGPL-3+' "$unpacked/usr/share/doc/talvor/copyright" ||
      fail "the copyright file does not say FINAL CUT's licence"
  fi
  # The build folder is nowhere in the package, the debug symbols included
  # (the compiler's file prefix map gives "." for it).
  for f in "$dir"/talvor-dbgsym_"${version}"_"${arch}".*deb; do
    [ -f "$f" ] && dpkg-deb -x "$f" "$unpacked"
  done
  # dh_strip compresses the debug sections: their paths are read plain.
  find "$unpacked" -path '*/usr/lib/debug/*' -type f -name '*.debug' -exec objcopy --decompress-debug-sections {} \;
  if grep -rlF "$root/" "$unpacked" >"$dir/leaks"; then
    sed 's/^/  /' "$dir/leaks" >&2
    fail "these files of the package name the build folder $root/"
  fi
  rm -rf "$unpacked"
  # lintian on the .changes: the package, its debug symbols and the
  # buildinfo. E: and W: fail; I: and P: (pedantic) are hints.
  # Its status is 2 where it found errors, 1 where it could not check.
  local status=0
  lintian --pedantic --display-info "$dir/talvor_${version}_${arch}.changes" >"$dir/lintian.log" \
    2>"$dir/lintian.err" || status=$?
  cat "$dir/lintian.log"
  grep -v 'running with root privileges' "$dir/lintian.err" >&2 || true
  [ "$status" -ne 1 ] || fail "lintian could not check the package"
  ! grep -qE '^[EW]: ' "$dir/lintian.log" || fail "lintian found errors or warnings"
  echo "package: lintian: no errors, no warnings"
}

rm -f "$build"/talvor_*.deb
build_in "$build/tree"
check "$build/tree"
deb="$build/talvor_${version}_${arch}.deb"
cp "$build/tree/$(basename "$deb")" "$deb"

if [ "$mode" = twice ]; then
  # Another folder, of another name and depth: nothing of the package may
  # depend on where it was built.
  # Byte for byte the package checked above, it needs no check of its own.
  build_in "$build/again/elsewhere"
  for f in "$build"/tree/*.deb "$build"/tree/*.ddeb; do
    [ -f "$f" ] || continue
    cmp "$f" "$build/again/elsewhere/$(basename "$f")" ||
      fail "two builds of the same commit differ: $(basename "$f") (diffoscope shows where)"
  done
  echo "package: two builds in two folders gave the same bytes: $(cd "$build/tree" && sha256sum -- *deb | tr '\n' ' ')"
fi
echo "package: $deb"
[ "$mode" = install ] || exit 0

[ "$(id -u)" -eq 0 ] || fail "--install needs root"
if dpkg-query -W -f='${Status}' talvor 2>/dev/null | grep -q "install ok installed"; then
  fail "talvor is installed already; remove it first (apt-get remove talvor)"
fi
trap 'dpkg -r talvor >/dev/null 2>&1 || true' EXIT
"$root/scripts/try-package.sh" "$deb"
echo "package: talvor is removed again"
