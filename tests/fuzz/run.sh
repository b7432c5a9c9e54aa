#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each one for the
# given number of seconds (default 10), starting from its committed corpus
# in tests/fuzz/corpus/<target>. New inputs go to build-fuzz/corpus/<target>;
# an input that breaks a property is kept in build-fuzz/findings/ and the
# script fails. Usage: tests/fuzz/run.sh [seconds] [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(doors_list cnames dir_list blt_list script_list converted_file
                                     editor_file cp437 numbers rip_menu rip_reader rip_check rip_preview
                                     display_file board)

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found (apt-get install clang libclang-rt-14-dev)" >&2
  exit 1
fi
build="$root/build-fuzz"
cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" -j"${TALVOR_JOBS:-$(nproc)}" >/dev/null

mkdir -p "$build/findings"
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  log="$build/findings/$t.log"
  # Memory is bounded too: an input that makes a target hold more fails.
  if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "$root/tests/fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    echo "fuzz $t: FAILED, see $log" >&2
    grep -E -A2 'property failed|ERROR:' "$log" >&2 || true
    failed+=("$t")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: findings in ${failed[*]}" >&2; exit 1; }
