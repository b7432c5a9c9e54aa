#!/bin/bash
# Times `talvor check` on the RIP menu of 65,535 conferences (1,366 pages)
# against `cp` of the same file, and `talvor preview --all` of a 10-page
# menu. Usage: bench/riptools.sh [--smoke] [BUILD-DIR] [WORK-DIR] (defaults:
# build, a new temporary directory). --smoke: the check on a menu of 960
# conferences (20 pages), one run; checks that the benchmark works (nothing
# found, ten pictures, the figures printed), not how fast. The build directory must hold bench_ripgen and
# bench_riptools (cmake builds both by default). Targets: check at most 3
# times cp; preview of the 10 pages well under a second.
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-build}
for d in bench_ripgen bench_riptools; do
  if [[ ! -x $build/$d ]]; then
    echo "no $build/$d: build it first (cmake --build $build --target $d)" >&2
    exit 1
  fi
done
work=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/riptools-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
runs=7
count=65535
if [[ $smoke -eq 1 ]]; then runs=1 count=960; fi

now() { date +%s%N; }
best() { sort -n | head -1; }

"$build/bench_ripgen" "$work/CNFNR" "$count" >/dev/null
"$build/bench_ripgen" "$work/TENR" 480 >/dev/null  # 48 conferences a page

# The check must find nothing in the menus Make Rip writes.
if ! "$build/bench_riptools" check "$work/CNFNR" >"$work/problems" 2>"$work/check.err"; then
  echo "check found problems:" >&2
  head -5 "$work/problems" >&2
  exit 1
fi

for ((r = 0; r < runs; r++)); do
  cat "$work/CNFNR" >/dev/null  # keep the file in the page cache
  t0=$(now); "$build/bench_riptools" check "$work/CNFNR" >/dev/null 2>"$work/check.err"; t1=$(now)
  echo $((t1 - t0)) >>"$work/check"
  awk '$1 == "check_ms" { print int($2 * 1000000) }' "$work/check.err" >>"$work/check_in"
  if [[ -x $build/talvor ]]; then  # the program itself, FINAL CUT loaded and all
    t0=$(now); "$build/talvor" check "$work/CNFNR" >/dev/null; t1=$(now)
    echo $((t1 - t0)) >>"$work/talvor"
  fi
  rm -f "$work/copy"
  t0=$(now); cp "$work/CNFNR" "$work/copy"; t1=$(now)
  echo $((t1 - t0)) >>"$work/cp"
  rm -f "$work"/ten-*.png
  t0=$(now); "$build/bench_riptools" preview "$work/TENR" --all -o "$work/ten.png" 2>"$work/preview.err"; t1=$(now)
  echo $((t1 - t0)) >>"$work/preview"
done

pngs=$(ls "$work"/ten-*.png | wc -l)
[[ $pngs -eq 10 ]] || { echo "preview wrote $pngs pictures, not 10" >&2; exit 1; }
if ! grep -Eq '^[0-9]+$' "$work/check_in"; then
  echo "the check printed no time (check_ms): $(cat "$work/check.err")" >&2
  exit 1
fi
check_ns=$(best <"$work/check")
in_ns=$(best <"$work/check_in")
cp_ns=$(best <"$work/cp")
preview_ns=$(best <"$work/preview")
echo "file: $(grep -c '@MORE@' "$work/CNFNR") pages, $(wc -c <"$work/CNFNR") bytes ($(df -T "$work" | awk 'NR == 2 { print $2 }') at $work)"
echo "best of $runs: check process $((check_ns / 1000)) us (in the tool $((in_ns / 1000)) us), cp $((cp_ns / 1000)) us"
awk -v k=$check_ns -v c=$cp_ns 'BEGIN { printf "ratio check / cp: %.2f (target at most 3)\n", k / c }'
if [[ -s $work/talvor ]]; then
  talvor_ns=$(best <"$work/talvor")
  awk -v k=$talvor_ns -v c=$cp_ns 'BEGIN { printf "talvor check, whole process: %d us, ratio to cp %.2f\n", k / 1000, k / c }'
fi
echo "preview --all of 10 pages: $((preview_ns / 1000000)) ms process (target well under 1000 ms)"
