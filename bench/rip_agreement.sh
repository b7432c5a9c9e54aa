#!/usr/bin/env bash
# How closely the preview draws the reference pictures of shapes, lines and
# fills (cases 20-34), and how long each file takes to draw.
#   bench/rip_agreement.sh [BUILD-DIR] [PICTURE-DIR] [--where]
# --where lists every differing pixel (x,y, the preview's colour, the terminal's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
pictures=${2:-${TALVOR_RIP_PICTURES:-$root/../shared/reference/rip-pictures}}
cmake --build "$build" --target bench_rip_agreement >/dev/null
"$build/bench_rip_agreement" "$pictures" ${3:+"$3"}
