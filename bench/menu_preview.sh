#!/usr/bin/env bash
# What Preview Menu costs on the menu of 65,535 conferences (1,366 pages):
# opening it and turning to a page (each page drawn alone). A page turn
# should feel immediate (well under 50 ms).
#   bench/menu_preview.sh [--smoke] [BUILD-DIR]
# --smoke: 480 conferences (10 pages), the driver as built; checks that the
# benchmark works (the pages made, the figures printed), not how fast.
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
if [[ $smoke -eq 0 ]]; then
  cmake --build "$build" --target bench_menu_preview >/dev/null
  exec "$build/bench_menu_preview"
fi
out=$("$build/bench_menu_preview" 480)
echo "$out"
for want in '^entries 480 pages 10 bytes [1-9][0-9]*$' '^open .*: [0-9.]+ ms$' \
    '^turn to page 5: [0-9.]+ ms; to page 10: [0-9.]+ ms$' '^last page drawn from the whole file instead: [0-9]+ ms$'; do
  grep -Eq "$want" <<<"$out" || { echo "no line matching $want" >&2; exit 1; }
done
