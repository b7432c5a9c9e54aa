#!/usr/bin/env bash
# Builds Talvor and runs every test (unit, command and end-to-end tests of
# the real program), first in the normal build, followed by clang-tidy over
# the sources, then again with the program and the tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then (when clang is
# there) a short run of every fuzz target. TALVOR_JOBS sets how many jobs
# run at a time (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=${TALVOR_JOBS:-$(nproc)}
export TALVOR_JOBS=$jobs

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
"$root/scripts/tidy.sh" "$root/build"

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTALVOR_SANITIZE=ON -DTALVOR_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"
if command -v clang++ >/dev/null || command -v clang++-14 >/dev/null; then
  "$root/tests/fuzz/run.sh" "${TALVOR_FUZZ_SECONDS:-3}"
else
  echo "clang++ not found: fuzz targets not run"
fi
echo "All tests passed."
