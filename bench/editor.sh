#!/bin/bash
# Opens a 10 MB text file of 200,000 lines in the editor, types a word at
# its start and saves it, and compares the time with copying the file with
# `cp`; then times a few thousand keystrokes and cursor moves on it.
# Usage: bench/editor.sh [--smoke] [BUILD-DIR]   (default: build)
# --smoke: 2,000 lines, one run; checks that the benchmark works (the saved
# bytes, the figures printed), not how fast. The build directory must hold
# bench_editor (cmake builds it by default).
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-build}
driver=$build/bench_editor
if [[ ! -x $driver ]]; then
  echo "no $driver: build it first (make -C $build bench_editor)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=200000
runs=5
if [[ $smoke -eq 1 ]]; then lines=2000 runs=1; fi

# Lines of 10 to 90 characters (about 50 on average), with some CP437 box
# and shade bytes and ANSI colour codes as in a generated menu; CR LF ends.
awk -v n=$lines 'BEGIN {
  srand(7)
  for (i = 1; i <= n; i++) {
    len = 10 + int(rand() * 81)
    s = sprintf("%06d ", i)
    while (length(s) < len) s = s substr("Door Conference Bulletin \033[1;33m\311\315\273\260\261\262 Files ", 1 + int(rand() * 40), 8)
    printf "%s\r\n", substr(s, 1, len)
  }
}' >"$work/BIG.TXT"

now() { date +%s%N; }
best() { sort -n | head -1; }

for ((r = 0; r < runs; r++)); do
  t0=$(now); cp "$work/BIG.TXT" "$work/copy"; t1=$(now)
  echo $((t1 - t0)) >>"$work/cp"
  cp "$work/BIG.TXT" "$work/EDIT.TXT"
  t0=$(now); "$driver" "$work/EDIT.TXT" >"$work/out"; t1=$(now)
  echo $((t1 - t0)) >>"$work/driver"
  # load + save as the driver measured them, in microseconds
  awk '{ for (i = 1; i < NF; i++) { if ($i == "load") l = $(i + 1); if ($i == "save") s = $(i + 1) } }
       END { printf "%d\n", (l + s) * 1000 }' "$work/out" >>"$work/opensave"
  rm -f "$work/copy"
done

# Saved, the file holds the word typed and then every byte it had.
if ! cmp -s <(printf 'Edited '; cat "$work/BIG.TXT") "$work/EDIT.TXT"; then
  echo "the saved file is not the loaded one with \"Edited \" typed at its start" >&2
  exit 1
fi
if ! grep -Eq "^lines [0-9]+  load [0-9.]+ ms  save [0-9.]+ ms .* keys [0-9.]+ ms" "$work/out"; then
  echo "the driver printed no figures for the $lines lines: $(cat "$work/out")" >&2
  exit 1
fi
echo "file: $(wc -l <"$work/BIG.TXT") lines, $(wc -c <"$work/BIG.TXT") bytes"
echo "driver (last run): $(cat "$work/out")"
cp_ns=$(best <"$work/cp")
drv_ns=$(best <"$work/driver")
os_us=$(best <"$work/opensave")
echo "best of $runs: cp $((cp_ns / 1000)) us, open+save $os_us us," \
  "whole driver run (open+save, open again, keys) $((drv_ns / 1000)) us"
awk -v a=$os_us -v b=$cp_ns 'BEGIN { printf "ratio open+save / cp: %.1f\n", a * 1000 / b }'
