#!/usr/bin/env bash
# What Preview Menu costs on the menu of 65,535 conferences (1,366 pages):
# opening it and turning to a page (each page drawn alone). A page turn
# should feel immediate (well under 50 ms).   bench/menu_preview.sh [BUILD-DIR]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
cmake --build "$build" --target bench_menu_preview >/dev/null
"$build/bench_menu_preview"
