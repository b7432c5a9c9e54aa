#!/usr/bin/env bash
# Time per KB of the RIP reader, checker and renderer on fuzzed input: runs
# their fuzz targets (tests/fuzz/run.sh) with the time bound switched on, so
# that an input whose cost its length cannot explain (a quadratic path) is
# kept in build-fuzz/findings/. Run it on an idle machine: the bound is
# wall-clock time. Usage: bench/fuzz_time.sh [seconds per target, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
TALVOR_FUZZ_TIMED=1 exec "$root/tests/fuzz/run.sh" "${1:-60}" rip_reader rip_check rip_preview
