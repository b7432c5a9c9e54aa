#!/usr/bin/env bash
# What the busy window costs a loop of 100,000 ticks, on a real terminal
# (tmux).   bench/busy.sh [BUILD-DIR]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
cmake --build "$build" --target bench_fc_busy >/dev/null
out=$(mktemp)
sock="talvor-bench-$$"
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "$build/bench_fc_busy $out"
for _ in $(seq 1 300); do [ -s "$out" ] && break; sleep 0.1; done
tmux -L "$sock" kill-server 2>/dev/null || true
cat "$out"
rm -f "$out"
