#!/usr/bin/env bash
# Installs the Debian 12 packages Talvor needs to build and test, when any is
# missing. Without root it prints the apt-get line to run instead.
set -euo pipefail
packages=(build-essential cmake pkg-config libfinal-dev libgpm-dev libgtest-dev tmux procps fonts-pc hershey-fonts-data
          libfreetype-dev libpng-dev util-linux clang libclang-rt-14-dev clang-tidy time)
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
