#!/usr/bin/env bash
# Loads a CNAMES of 65,535 conferences (about 2.2 million lines), a DIR.LST
# of 10,000 records and a DOORS.LST of 10,000 lines through the load
# command and prints each time as a ratio to `wc -l` on the same file, with
# the busy window not drawn, drawn at most every 30 ms, and drawn on every
# tick.
#
#   bench/pcbimport.sh [BUILD_DIR] [--repeat N]
#
# Target: a load without drawing, and one drawn every 30 ms, within 40 times
# `wc -l` on the same file (the run fails otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALVOR_TUI=OFF -DTALVOR_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_pcbimport -j"$(nproc)" >/dev/null
exec "$build/bench_pcbimport" --max-ratio 40 "$@"
