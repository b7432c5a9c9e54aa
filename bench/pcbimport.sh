#!/usr/bin/env bash
# Loads a CNAMES of 65,535 conferences (about 2.2 million lines), a DIR.LST
# of 10,000 records and a DOORS.LST of 10,000 lines through the load
# command and prints each time as a ratio to `wc -l` on the same file, with
# the busy window not drawn, drawn at most every 30 ms, and drawn on every
# tick.
#
#   bench/pcbimport.sh [--smoke] [BUILD_DIR] [--repeat N]
#
# Target: a load without drawing, and one drawn every 30 ms, within 40 times
# `wc -l` on the same file (the run fails otherwise).
# --smoke: lists of 200 entries, one run, in BUILD_DIR as it is built (no
# Release build of its own), no target; checks that the benchmark works
# (every list loaded whole, the figures printed), not how fast.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --smoke ]]; then
  out=$("${2:?--smoke needs the build directory}/bench_pcbimport" --smoke)
  echo "$out"
  for list in 'CNAMES' 'DIR.LST' 'DOORS.LST'; do
    grep -Eq "^$list +[0-9]+ +[1-9][0-9]* +[0-9.]+ \|( +[0-9.]+){2} \|( +[0-9.]+){2} \|( +[0-9.]+){3} \|( +[0-9.]+){3}$" <<<"$out" ||
      { echo "no figures for $list" >&2; exit 1; }
  done
  exit 0
fi
build=${1:-$root/build-bench}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALVOR_TUI=OFF -DTALVOR_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_pcbimport -j"$(nproc)" >/dev/null
exec "$build/bench_pcbimport" --max-ratio 40 "$@"
