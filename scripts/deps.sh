#!/usr/bin/env bash
# Installs the Debian packages Talvor needs to build and test, when any is
# missing, on Debian 12 (bookworm) and Debian 13 (trixie). Without root it
# prints the apt-get line to run instead.
#   scripts/deps.sh            to build and run the tests (scripts/test.sh)
#   scripts/deps.sh package    also what dpkg-buildpackage and lintian take
#                              (scripts/package.sh)
#   scripts/deps.sh debian     also debootstrap (scripts/test-debian.sh)
set -euo pipefail

# The sanitizer and fuzzer runtime of the release's clang (clang 14 on
# Debian 12, clang 19 on Debian 13) comes in a package of its own.
clang_major() {
  local v
  v=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n1)
  if [ -z "$v" ]; then
    # shellcheck source=/dev/null
    case "$(. /etc/os-release && echo "${VERSION_ID:-}")" in
      12) v=14 ;;
      13) v=19 ;;
    esac
  fi
  echo "$v"
}

packages=(build-essential cmake pkg-config libfinal-dev libgpm-dev libgtest-dev tmux procps fonts-pc hershey-fonts-data
          libfreetype-dev libpng-dev util-linux clang clang-tidy clang-format shellcheck time man-db systemd
          python3)
major=$(clang_major)
if [ -n "$major" ]; then
  packages+=("libclang-rt-$major-dev")
else
  echo "deps: the release's clang is not known here: install its libclang-rt-N-dev for the fuzz targets" >&2
fi
for group in "$@"; do
  case "$group" in
    package) packages+=(debhelper dpkg-dev lintian man-db git) ;;
    debian) packages+=(debootstrap debian-archive-keyring git) ;;
    *)
      echo "usage: scripts/deps.sh [package] [debian]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    exit 0
  fi
  echo "Talvor needs these packages. Run, as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}"
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
