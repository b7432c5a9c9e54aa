#!/usr/bin/env bash
# What the busy window costs a loop of 100,000 ticks, on a real terminal
# (tmux).   bench/busy.sh [--smoke] [BUILD-DIR]
# --smoke: 2,000 ticks, the driver as built; checks that the benchmark works
# (the figures written), not how fast.
set -euo pipefail
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
ticks=100000
if [[ $smoke -eq 1 ]]; then ticks=2000; else cmake --build "$build" --target bench_fc_busy >/dev/null; fi
out=$(mktemp)
sock="talvor-bench-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -f "$out"' EXIT
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "$build/bench_fc_busy $out $ticks"
for _ in $(seq 1 300); do [ -s "$out" ] && break; sleep 0.1; done
cat "$out"
grep -Eq "^$ticks busy ticks: [0-9.]+ ms with the busy window on screen, [0-9.]+ ms drawing nothing; -?[0-9.]+ us per tick" "$out" ||
  { echo "no figures from bench_fc_busy" >&2; exit 1; }
