#!/usr/bin/env bash
# make-rip --levels all --text-menus (768 files for 256 levels) killed with
# kill -9 at random points, and run many times at once: the folder always
# holds one whole set, every file made by the same run, and no run leaves a
# temporary file once a later run has been.
#
#   tests/cli/killed_runs.sh TALVOR [--kills N] [--from F] [--parallel RUNS ROUNDS]
#
# The kill points lie between F (default 0) and 1.1 times the time of a
# whole run: --from 0.8 puts them about the end, where the files are synced
# and renamed.
# The test run uses 8 kills and 2 rounds of 3 runs at once (some 10 s);
# for a stronger figure, run it by hand with --kills 200.
set -euo pipefail
talvor=${1:?give the talvor program}
shift
kills=8 runs=3 rounds=2 from=0
while (($#)); do
  case $1 in
    --kills) kills=${2:?--kills needs a number}; shift 2 ;;
    --from) from=${2:?--from needs a fraction}; shift 2 ;;
    --parallel) runs=${2:?--parallel needs RUNS ROUNDS}; rounds=${3:?--parallel needs RUNS ROUNDS}; shift 3 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/talvor-killed-runs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
# One door at each level, and the converted file that describes them.
for level in $(seq 0 255); do
  printf 'D%03d,,%d,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n' "$level" "$level"
done >DOORS.LST
{
  printf ' 1\r\n'
  for level in $(seq 0 255); do printf '%-9s%-22s %d\r\n' "$(printf 'D%03d' "$level")" "Door $level" $((level + 1)); done
} >Ripdoors

run() { "$talvor" make-rip DOORS.LST --kind doors --levels all --text-menus --keep-descriptions Ripdoors --bbs "$1"; }

# The runs whose menus are in the folder: one name for a whole set.
makers() {
  local files
  files=$(ls Doors* | wc -l)
  if ((files != 768)); then echo "$files files"; return; fi
  grep -ho 'Run [0-9]* Doors Menu' Doors* | sort -u | tr '\n' ',' || true
}

# What a killed run left in progress ends: the renames are done by a
# process of their own, which holds the folder's lock until they are.
settle() { flock . true; }

run "Run 0" >/dev/null
start=$(date +%s%N)
run "Run 1" >/dev/null
took_ms=$((($(date +%s%N) - start) / 1000000))
mixed=0 old=0 new=0
for i in $(seq 2 $((kills + 1))); do
  before=$(makers)
  # The program itself in the background (not a subshell): kill -9 is for it.
  "$talvor" make-rip DOORS.LST --kind doors --levels all --text-menus --keep-descriptions Ripdoors \
    --bbs "Run $i" >/dev/null 2>&1 &
  pid=$!
  # A random point of the run, a little past its end now and then.
  sleep "$(awk -v ms="$took_ms" -v r="$RANDOM" -v f="$from" 'BEGIN { printf "%.3f", ms * (f + (1.1 - f) * r / 32768) / 1000 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  settle
  after=$(makers)
  if [[ $after == "Run $i Doors Menu," ]]; then
    new=$((new + 1))
  elif [[ $after == "$before" ]]; then
    old=$((old + 1))
  else
    mixed=$((mixed + 1))
    echo "kill $i left a mixed set: $after" >&2
  fi
done
echo "$kills kills of a ${took_ms} ms run: $old left the old set, $new the new one, $mixed a mix"

for round in $(seq 1 "$rounds"); do
  pids=()
  for r in $(seq 1 "$runs"); do
    run "Run $((1000 * round + r))" >/dev/null &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || { echo "a run at once with others failed" >&2; mixed=$((mixed + 1)); }; done
  after=$(makers)
  if [[ $after != Run*Doors\ Menu, || $after == *,*,* ]]; then
    mixed=$((mixed + 1))
    echo "round $round of $runs runs at once left: $after" >&2
  fi
done
echo "$rounds rounds of $runs runs at once: $( ((mixed == 0)) && echo each left one whole set || echo see above)"

run "Run last" >/dev/null
left=$(find . -name '.*talvor-*' | wc -l)
if ((left != 0)); then echo "temporary files left after a clean run: $left" >&2; exit 1; fi
((mixed == 0))
