#!/usr/bin/env bash
# How closely the preview draws the reference pictures of shapes, lines and
# fills (cases 20-34), and how long each file takes to draw.
#   bench/rip_agreement.sh [--smoke] [BUILD-DIR] [PICTURE-DIR] [--where]
# PICTURE-DIR defaults to the copy in tests/fixtures/rip-pictures.
# --where lists every differing pixel (x,y, the preview's colour, the terminal's).
# --smoke: the driver as built, each file drawn once; checks that the
# benchmark works (all 15 cases compared, the figures printed), not how fast.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-$root/build}
pictures=${2:-${TALVOR_RIP_PICTURES:-$root/tests/fixtures/rip-pictures}}
if [[ $smoke -eq 0 ]]; then
  cmake --build "$build" --target bench_rip_agreement >/dev/null
  exec "$build/bench_rip_agreement" "$pictures" ${3:+"$3"}
fi
out=$(TALVOR_BENCH_RUNS=1 "$build/bench_rip_agreement" "$pictures")
echo "$out"
[[ $(grep -Ec '^[0-9]{2}-[a-z0-9-]+ +[0-9]+ pixels differ \( *[0-9.]+%\) +[0-9.]+ ms$' <<<"$out") -eq 15 ]] ||
  { echo "not 15 cases compared" >&2; exit 1; }
grep -Eq '^15 files: [0-9]+ exact, .* [0-9.]+ ms a file on average$' <<<"$out" || { echo "no summary line" >&2; exit 1; }
