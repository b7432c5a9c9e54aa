#!/bin/sh
# check_systemd_units.sh EXAMPLES PROGRAM STAGED-PROGRAM MANDIR: the
# example service and timer pass systemd-analyze verify, the program they
# name put where it is staged and their man: pages found in MANDIR.
set -eu
command -v systemd-analyze >/dev/null || { echo "systemd-analyze not found (scripts/deps.sh installs systemd)"; exit 1; }
examples=$1 program=$2 staged=$3 mandir=$4
units=$(mktemp -d)
trap 'rm -rf "$units"' EXIT
for unit in talvor-menus.service talvor-menus.timer; do
  sed "s|$program|$staged|g" "$examples/$unit" > "$units/$unit"
done
cd "$units"
output=$(MANPATH=$mandir systemd-analyze verify ./talvor-menus.service ./talvor-menus.timer 2>&1) || status=$?
if [ -n "$output" ] || [ "${status:-0}" -ne 0 ]; then
  printf '%s\n' "$output"
  exit 1
fi
