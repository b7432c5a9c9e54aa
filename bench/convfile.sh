#!/bin/bash
# Loads and saves a converted file of 65,535 file-directory entries (the
# sorted list, in random order) and compares the time with reading the same
# file with `wc -l`. Usage: bench/convfile.sh [--smoke] [BUILD-DIR]
# (default: build). --smoke: 200 entries, one run; checks that the benchmark
# works (the saved lines, the figures printed), not how fast. The build
# directory must hold bench_convfile (cmake builds it by default).
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-build}
driver=$build/bench_convfile
if [[ ! -x $driver ]]; then
  echo "no $driver: build it first (make -C $build bench_convfile)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
entries=65535
runs=5
if [[ $smoke -eq 1 ]]; then entries=200 runs=1; fi

# Line 1 the kind (a blank and 3), then descriptions of 36 columns in random
# order, each followed by its number; CR LF after every line.
awk -v n=$entries 'BEGIN {
  srand(3); printf " 3\r\n"
  split("Uploads Games Utilities Graphics Music Text Sysop Windows DOS Amiga", w, " ")
  for (i = 1; i <= n; i++) {
    d = w[int(rand() * 10) + 1] " " w[int(rand() * 10) + 1] " " int(rand() * 100000)
    printf "%-36s %d\r\n", d, i
  }
}' >"$work/RipDirs"

now() { date +%s%N; }
best() { sort -n | head -1; }

for ((r = 0; r < runs; r++)); do
  t0=$(now); wc -l "$work/RipDirs" >/dev/null; t1=$(now)
  echo $((t1 - t0)) >>"$work/wc"
  rm -f "$work/saved"  # a new file each time: an unchanged one is not written again
  t0=$(now); "$driver" "$work/RipDirs" "$work/saved" >"$work/out"; t1=$(now)
  echo $((t1 - t0)) >>"$work/driver"
done

lines=$(wc -l <"$work/RipDirs")
bytes=$(wc -c <"$work/RipDirs")
wc_ns=$(best <"$work/wc")
drv_ns=$(best <"$work/driver")
# The saved file holds the same lines, in the list's sorted order.
if ! cmp -s <(LC_ALL=C sort "$work/RipDirs") <(LC_ALL=C sort "$work/saved"); then
  echo "saved file differs from the loaded one" >&2
  exit 1
fi
if ! grep -Eq "^entries $entries frames [0-9]+/[0-9]+ load_ms [0-9.]+ save_ms [0-9.]+$" "$work/out"; then
  echo "the driver printed no figures for the $entries entries: $(cat "$work/out")" >&2
  exit 1
fi
echo "file: $lines lines, $bytes bytes"
echo "driver (last run): $(cat "$work/out")"
echo "best of $runs: wc -l $((wc_ns / 1000)) us, load+save $((drv_ns / 1000)) us"
awk -v a=$drv_ns -v b=$wc_ns 'BEGIN { printf "ratio load+save / wc -l: %.1f\n", a / b }'
