#!/usr/bin/env bash
# Time per KB of the RIP reader, checker and renderer on fuzzed input: runs
# their fuzz targets (tests/fuzz/run.sh) with the time bound switched on, so
# that an input whose cost its length cannot explain (a quadratic path) is
# kept in build-fuzz/findings/. Run it on an idle machine: the bound is
# wall-clock time. Usage: bench/fuzz_time.sh [--smoke | seconds per target, default 60]
# --smoke: one second a target; checks that the targets build and run with
# the bound on. Not a ctest test: it builds the fuzz targets with clang.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[[ $seconds == --smoke ]] && seconds=1
TALVOR_FUZZ_TIMED=1 exec "$root/tests/fuzz/run.sh" "$seconds" rip_reader rip_check rip_preview
