#!/usr/bin/env bash
# Start-up time of talvor on a pseudo-terminal.   bench/startup.sh [BUILD-DIR]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
cmake --build "$build" --target talvor bench_startup >/dev/null
"$build/bench_startup" "$build/talvor" 20
