#!/usr/bin/env bash
# Start-up time of talvor on a pseudo-terminal, against dialog --msgbox in
# the same run (target: at most 1.2 x).   bench/startup.sh [--smoke] [BUILD-DIR]
# --smoke: one run, the program as built; checks that the benchmark works
# (the About window seen, the times printed), not how fast.
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
runs=20
if [[ $smoke -eq 1 ]]; then runs=1; else cmake --build "$build" --target talvor bench_startup >/dev/null; fi
yardstick=()
if dialog=$(command -v dialog); then
  yardstick=(-- "$dialog" --msgbox Info 7 30)
else
  echo "dialog not found (apt-get install dialog): no yardstick" >&2
fi
out=$("$build/bench_startup" "$build/talvor" "$runs" "${yardstick[@]}")
echo "$out"
grep -Eq "^start-up to About window drawn: best [0-9.]+ ms, median [0-9.]+ ms, worst [0-9.]+ ms \($runs runs\)$" <<<"$out" ||
  { echo "no start-up time printed" >&2; exit 1; }
