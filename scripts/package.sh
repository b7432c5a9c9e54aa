#!/usr/bin/env bash
# Builds the Debian package of Talvor, build-package/talvor_VERSION_ARCH.deb:
# the program built with Debian's compiler and linker flags alone
# (dpkg-buildflags), packed by cpack -G DEB, whose Depends come from
# dpkg-shlibdeps. lintian then checks it; an error or a warning fails.
#   scripts/package.sh             build and check
#   scripts/package.sh --install   then (as root) install it with dpkg -i,
#                                  try talvor --version, man talvor and a
#                                  talvor make-rip, and remove it again
# TALVOR_JOBS sets how many jobs run at a time (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
install=no
case "${1:-}" in
  "") ;;
  --install) install=yes ;;
  *)
    echo "usage: scripts/package.sh [--install]" >&2
    exit 2
    ;;
esac
"$root/scripts/deps.sh" package
jobs=${TALVOR_JOBS:-$(nproc)}
build="$root/build-package"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DTALVOR_TESTS=OFF -DTALVOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
rm -f "$build"/talvor_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/talvor_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
# Linked to libfinal.so: FINAL CUT keeps its soname across releases whose
# classes differ, so the program must depend on the release it was built
# on, not on any later one. With the library linked in (where libfinal.a
# is there): no libfinal0 at all, and Built-Using names the library's
# source package, as Debian's policy asks for a library under the LGPL.
dpkg-deb --field "$deb" Built-Using
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/talvor" | grep -q 'NEEDED.*\[libfinal\.so'; then
  if ! dpkg-deb --field "$deb" Depends | grep -qE 'libfinal0 \(<< [0-9.]+~\)'; then
    echo "package: Depends does not hold libfinal0 to the release it was built on" >&2
    exit 1
  fi
else
  if dpkg-deb --field "$deb" Depends | grep -q 'libfinal'; then
    echo "package: FINAL CUT is linked in, yet Depends names it" >&2
    exit 1
  fi
  if ! dpkg-deb --field "$deb" Built-Using | grep -qE '^finalcut \(= [^)]+\)$'; then
    echo "package: FINAL CUT is linked in, and Built-Using does not name its source package" >&2
    exit 1
  fi
  if ! grep -q '^License: LGPL-3+' "$unpacked/usr/share/doc/talvor/copyright"; then
    echo "package: the copyright file does not say FINAL CUT's licence" >&2
    exit 1
  fi
fi
rm -rf "$unpacked"
# lintian prints E: and W: lines for what fails the check, I: for hints.
lintian --display-info "$deb" | tee "$build/lintian.log"
if grep -qE '^[EW]: ' "$build/lintian.log"; then
  echo "package: lintian found errors or warnings" >&2
  exit 1
fi
echo "package: lintian: no errors, no warnings"
[ "$install" = yes ] || exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "package: --install needs root" >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' talvor 2>/dev/null | grep -q "install ok installed"; then
  echo "package: talvor is installed already; remove it first (dpkg -r talvor)" >&2
  exit 1
fi
dpkg -i "$deb"
try=$(mktemp -d)
trap 'dpkg -r talvor >/dev/null; rm -rf "$try"' EXIT
cd "$try"
/usr/bin/talvor --version | head -n1
man -P cat talvor | head -n 5
# Two described doors of a converted file, as Save writes it.
printf ' 1\r\nBLACKJCK Card Games             1\r\nLORD     Legend of the Red Drag 3\r\n' >Ripdoors
/usr/bin/talvor make-rip Ripdoors --bbs "Owl BBS"
/usr/bin/talvor check DoorsR
echo "package: DoorsR of $(wc -c <DoorsR) bytes made and checked; talvor is removed again"
