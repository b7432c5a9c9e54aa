#!/usr/bin/env bash
# Builds Talvor against another release of FINAL CUT and runs every test
# (unit, command and end-to-end) against it:
#   scripts/test-finalcut.sh 0.9.1      the release of Debian 13 (trixie)
#
# The library comes from Debian's own source package of the release that
# ships it: apt fetches the upstream tarball from that release's source
# index through a private apt configuration in build/finalcut-VERSION/apt,
# from the Debian archive the machine's own apt sources name (or
# $TALVOR_DEBIAN_ARCHIVE); apt checks the tarball against the signed index.
# It is built with autotools and installed into build/finalcut-VERSION/prefix;
# Talvor is built in build/finalcut-VERSION/talvor with PKG_CONFIG_PATH
# pointing there. A second run reuses the library. TALVOR_JOBS sets how many
# jobs run at a time (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=${1:-}
case "$version" in
  0.9.1) suite=trixie ;;
  *)
    echo "usage: scripts/test-finalcut.sh 0.9.1" >&2
    exit 2
    ;;
esac
jobs=${TALVOR_JOBS:-$(nproc)}
export TALVOR_JOBS=$jobs
"$root/scripts/deps.sh" finalcut

work="$root/build/finalcut-$version"
prefix="$work/prefix"
tarball="finalcut_$version.orig.tar.gz"
mkdir -p "$work"

# The URI and keyring of the Debian archive (not its security or update
# suites) in the machine's apt sources, deb822 or one-line: "URI KEYRING".
debian_archive() {
  local files=()
  for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && files+=("$f"); done
  if [ ${#files[@]} -gt 0 ]; then
    awk 'BEGIN { RS = ""; FS = "\n" }
         {
           uri = ""; key = ""; main = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split(substr($i, 6), u, " "); uri = u[1] }
             if ($i ~ /^Signed-By:/) { key = substr($i, 11); gsub(/^ +| +$/, "", key) }
             if ($i ~ /^Suites:/) { n = split(substr($i, 8), s, " ")
               for (j = 1; j <= n; j++) if (s[j] !~ /-/) main = 1 }
           }
           if (main && uri != "") { print uri, key; exit }
         }' "${files[@]}"
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -E 's/\[[^]]*\]//' /etc/apt/sources.list |
      awk '$1 ~ /^deb(-src)?$/ && $3 !~ /-/ { print $2; exit }'
  fi
}

fetch_tarball() {
  local archive key
  if [ -n "${TALVOR_DEBIAN_ARCHIVE:-}" ]; then
    archive=$TALVOR_DEBIAN_ARCHIVE
    key=
  else
    read -r archive key < <(debian_archive | head -n1) || true
  fi
  if [ -z "${archive:-}" ]; then
    echo "test-finalcut: no Debian archive in the apt sources; set TALVOR_DEBIAN_ARCHIVE=URI" >&2
    exit 1
  fi
  [ -n "$key" ] && [ -f "$key" ] || key=/usr/share/keyrings/debian-archive-keyring.gpg
  local apt="$work/apt"
  rm -rf "$apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$apt/download"
  echo "deb-src [signed-by=$key] $archive $suite main" >"$apt/sources.list"
  cat >"$apt/apt.conf" <<EOF
Dir::State "$apt";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Debug::NoLocking "true";
EOF
  [ "$(id -u)" -eq 0 ] && echo 'APT::Sandbox::User "root";' >>"$apt/apt.conf"
  echo "test-finalcut: FINAL CUT $version from the $suite source index of $archive"
  APT_CONFIG="$apt/apt.conf" apt-get update -qq
  # The archive may serve the upstream tarball alone (not the .dsc and the
  # Debian changes): apt then fails, having fetched and checked it.
  (cd "$apt/download" && APT_CONFIG="$apt/apt.conf" apt-get source --download-only -qq "finalcut" >"$apt/source.log" 2>&1) || true
  if [ ! -f "$apt/download/$tarball" ]; then
    cat "$apt/source.log" >&2
    echo "test-finalcut: $tarball was not fetched" >&2
    exit 1
  fi
  mv "$apt/download/$tarball" "$work/$tarball"
}

# In its source folder: the library's makefiles find its headers relative
# to the folder they run in (a build elsewhere would take the installed ones).
build_library() {
  rm -rf "$work/src" "$prefix"
  mkdir -p "$work/src"
  tar -xzf "$work/$tarball" -C "$work/src" --strip-components=1
  (cd "$work/src" && autoreconf --force --install >"$work/autoreconf.log" 2>&1) || {
    cat "$work/autoreconf.log" >&2
    exit 1
  }
  (cd "$work/src" &&
    ./configure --prefix="$prefix" --disable-static >"$work/configure.log" 2>&1 &&
    make -C final -j"$jobs" >"$work/make.log" 2>&1 &&
    make -C final install >>"$work/make.log" 2>&1 &&
    make install-pkgconfigDATA >>"$work/make.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/make.log" >&2
    exit 1
  }
}

pc="$prefix/lib/pkgconfig"
if [ "$(PKG_CONFIG_LIBDIR=$pc pkg-config --modversion finalcut 2>/dev/null || true)" != "$version" ]; then
  [ -f "$work/$tarball" ] || fetch_tarball
  build_library
fi

export PKG_CONFIG_PATH=$pc
cmake -S "$root" -B "$work/talvor" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/cmake.log"
found=$(sed -n 's/^FINALCUT_VERSION:INTERNAL=//p' "$work/talvor/CMakeCache.txt")
if [ "$found" != "$version" ]; then
  echo "test-finalcut: Talvor found FINAL CUT '$found', not $version" >&2
  exit 1
fi
grep -h "library fixes" "$work/cmake.log" || true
cmake --build "$work/talvor" -j"$jobs"
ctest --test-dir "$work/talvor" --output-on-failure -j"$jobs"
echo "All tests passed against FINAL CUT $version."
