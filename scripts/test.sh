#!/usr/bin/env bash
# Checks the code's habits first (scripts/check-style.sh: the format of
# the C++ files, the shell scripts' warnings), builds Talvor with warnings
# as errors and runs every test (unit, command and end-to-end tests of the
# real program), first in the normal build, followed by clang-tidy over the
# sources, then again with the program and the tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then (when clang is
# there) a short run of every fuzz target and a build of the program with
# clang. TALVOR_JOBS sets how many jobs run at a time (default: one per
# core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=${TALVOR_JOBS:-$(nproc)}
export TALVOR_JOBS=$jobs
"$root/scripts/check-style.sh"

# Line tables (-g1) are enough to read a failure's stack, and compile a
# quarter faster than full debug information.
# A warning fails the build (CMAKE_COMPILE_WARNING_AS_ERROR), here and in
# the sanitized build.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
# The end-to-end suites spend most of their time waiting for a terminal's
# screen: they run two to a core.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j"$jobs" -LE e2e
  ctest --test-dir "$1" --output-on-failure -j"$((jobs * 2))" -L e2e
}
run_tests "$root/build"
"$root/scripts/tidy.sh" "$root/build"

# The sanitized program links to libfinal.so, so that the other way of
# meeting the library (its replaced functions found through the dynamic
# symbol table) is tested on every release too.
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTALVOR_SANITIZE=ON \
  -DTALVOR_BENCH=OFF -DTALVOR_STATIC_FINALCUT=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$root/build-sanitize"
if command -v clang++ >/dev/null || command -v clang++-14 >/dev/null; then
  "$root/tests/fuzz/run.sh" "${TALVOR_FUZZ_SECONDS:-3}"
  # The program built with clang too, its warnings errors, where clang
  # compiles the widget library's headers (configure says when it cannot);
  # unoptimised, as only the compiler's word is wanted.
  mkdir -p "$root/build-clang"
  if CXX=$(command -v clang++ || command -v clang++-14) cmake -S "$root" -B "$root/build-clang" \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS=-Werror -DTALVOR_TESTS=OFF -DTALVOR_BENCH=OFF \
      >"$root/build-clang/build.log" 2>&1; then
    cmake --build "$root/build-clang" --target talvor -j"$jobs" >>"$root/build-clang/build.log" 2>&1 ||
      { tail -n 40 "$root/build-clang/build.log" >&2; exit 1; }
    echo "clang: the program builds without a warning"
  elif grep -q "cannot compile the headers of FINAL CUT" "$root/build-clang/build.log"; then
    sed -n '/CMake Error/,/^$/p' "$root/build-clang/build.log"
    echo "clang: the program is not built with clang here"
  else
    cat "$root/build-clang/build.log" >&2
    exit 1
  fi
else
  echo "clang++ not found: fuzz targets not run"
fi
echo "All tests passed."
