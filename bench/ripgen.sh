#!/bin/bash
# Makes the RIP menu of 65,535 conferences (1,366 pages, about 5 MB) with the
# Make Rip command and compares its time with copying the same file with
# `cp` in the same run. Usage: bench/ripgen.sh [--smoke] [BUILD-DIR] [WORK-DIR]
# (defaults: build, a new temporary directory). --smoke: 480 conferences
# (10 pages), one run; checks that the benchmark works (the menu written,
# the figures printed), not how fast. The build directory must hold
# bench_ripgen (cmake builds it by default). The command syncs the finished
# file to disk before renaming it into place, so the copy is timed both alone
# and followed by `sync FILE`.
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-build}
driver=$build/bench_ripgen
if [[ ! -x $driver ]]; then
  echo "no $driver: build it first (make -C $build bench_ripgen)" >&2
  exit 1
fi
work=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/ripgen-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
runs=5
count=65535
if [[ $smoke -eq 1 ]]; then runs=1 count=480; fi

now() { date +%s%N; }
best() { sort -n | head -1; }

for ((r = 0; r < runs; r++)); do
  rm -f "$work/CNFNR" "$work/copy"
  t0=$(now); "$driver" "$work/CNFNR" "$count" >"$work/out"; t1=$(now)
  echo $((t1 - t0)) >>"$work/process"
  awk '{ for (i = 1; i < NF; i++) if ($i == "make_ms") print int($(i + 1) * 1000000) }' "$work/out" >>"$work/make"
  t0=$(now); cp "$work/CNFNR" "$work/copy"; t1=$(now)
  echo $((t1 - t0)) >>"$work/cp"
  rm -f "$work/copy"
  t0=$(now); cp "$work/CNFNR" "$work/copy"; sync "$work/copy"; t1=$(now)
  echo $((t1 - t0)) >>"$work/cpsync"
done

cmp -s "$work/CNFNR" "$work/copy" || { echo "copy differs" >&2; exit 1; }
if ! grep -Eq "^entries $count pages $(((count + 47) / 48)) bytes [1-9][0-9]* frames [0-9]+ make_ms [0-9.]+$" "$work/out"; then
  echo "the driver printed no figures for the $count conferences: $(cat "$work/out")" >&2
  exit 1
fi
pages=$(grep -c '@MORE@' "$work/CNFNR")
bytes=$(wc -c <"$work/CNFNR")
make_ns=$(best <"$work/make")
proc_ns=$(best <"$work/process")
cp_ns=$(best <"$work/cp")
cps_ns=$(best <"$work/cpsync")
echo "file: $pages pages, $bytes bytes ($(df -T "$work" | awk 'NR == 2 { print $2 }') at $work)"
echo "driver (last run): $(cat "$work/out")"
echo "best of $runs: Make Rip $((make_ns / 1000)) us (driver process $((proc_ns / 1000)) us)," \
  "cp $((cp_ns / 1000)) us, cp + sync $((cps_ns / 1000)) us"
awk -v m=$make_ns -v p=$proc_ns -v c=$cp_ns -v s=$cps_ns 'BEGIN {
  printf "ratio Make Rip / cp: %.2f\n", m / c
  printf "ratio Make Rip / (cp + sync): %.2f\n", m / s
  printf "ratio driver process (list building included) / cp: %.2f\n", p / c
}'
