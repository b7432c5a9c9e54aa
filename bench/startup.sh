#!/usr/bin/env bash
# Start-up time of talvor on a pseudo-terminal, against dialog --msgbox in
# the same run (target: at most 1.2 x).   bench/startup.sh [BUILD-DIR]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
cmake --build "$build" --target talvor bench_startup >/dev/null
dialog=$(command -v dialog || true)
if [[ -z $dialog ]]; then
  echo "dialog not found (apt-get install dialog): no yardstick" >&2
  exec "$build/bench_startup" "$build/talvor" 20
fi
"$build/bench_startup" "$build/talvor" 20 -- "$dialog" --msgbox Info 7 30
