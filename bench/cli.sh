#!/usr/bin/env bash
# `talvor make-rip` as a whole process (start, read, sort, write, sync,
# rename) on a CNAMES of 65,535 conferences (about 2.2 million lines, the
# file bench/pcbimport.sh loads), against `wc -l` of the same file in the
# same run; once for the RIP menu alone, once with --text-menus (the RIP
# menu and both text menus), and once more with --text-menus over the menus
# it made, as a cron run where nothing changed (the bytes compared, no file
# replaced).
#
#   bench/cli.sh [--smoke] [BUILD_DIR] [--repeat N]
#
# Targets: make-rip at most 15 times `wc -l`, with --text-menus at most 20
# times, and the unchanged run no slower than that (the run fails
# otherwise). Times are the best of N runs (default 5).
# --smoke: a CNAMES of 200 conferences, one run, in BUILD_DIR as it is built
# (no Release build of its own), no target; checks that the benchmark works
# (the menus written, the unchanged ones left alone, the figures printed),
# not how fast.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
smoke=0
if [[ ${1:-} == --smoke ]]; then smoke=1; shift; fi
build=${1:-$root/build-bench-cli}
shift || true
mkdir -p "$build"
build=$(cd "$build" && pwd)
repeat=5
if [[ ${1:-} == --repeat ]]; then repeat=${2:?--repeat needs a number}; fi

if [[ $smoke -eq 1 ]]; then
  repeat=1
else
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALVOR_TESTS=OFF >/dev/null
  cmake --build "$build" --target talvor bench_pcbimport -j2 >/dev/null
fi
talvor=$build/talvor

work=$(mktemp -d "${TMPDIR:-/tmp}/talvor-cli-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
small=()
[[ $smoke -eq 1 ]] && small=(--smoke)
"$build/bench_pcbimport" --keep "$work" --files-only "${small[@]}" >/dev/null
cnames=$work/CNAMES
cd "$work"

now() { date +%s%N; }
# run_ns COMMAND...: the wall time of one run, in nanoseconds.
run_ns() {
  local t0 t1
  t0=$(now)
  if ! "$@" >/dev/null; then
    echo "failed: $*" >&2
    return 1
  fi
  t1=$(now)
  echo $((t1 - t0))
}
min() { if [[ -z $1 || $2 -lt $1 ]]; then echo "$2"; else echo "$1"; fi; }

# The three are timed in turns, so that a busy moment of the machine does
# not fall on one of them alone; each keeps its best time.
wc_ns='' rip_ns='' text_ns='' same_ns=''
for ((i = 0; i < repeat; i++)); do
  t=$(run_ns wc -l "$cnames")
  wc_ns=$(min "$wc_ns" "$t")
  rm -f CnfnR CnfnG Cnfn
  t=$(run_ns "$talvor" make-rip --kind conferences "$cnames" --bbs "Bench BBS" -o CnfnR)
  rip_ns=$(min "$rip_ns" "$t")
  rm -f CnfnR
  t=$(run_ns "$talvor" make-rip --kind conferences "$cnames" --bbs "Bench BBS" -o CnfnR --text-menus)
  text_ns=$(min "$text_ns" "$t")
  before=$(stat -c '%i %Y' CnfnR CnfnG Cnfn)
  t=$(run_ns "$talvor" make-rip --kind conferences "$cnames" --bbs "Bench BBS" -o CnfnR --text-menus)
  same_ns=$(min "$same_ns" "$t")
  if [[ $(stat -c '%i %Y' CnfnR CnfnG Cnfn) != "$before" ]]; then
    echo "an unchanged menu was written again" >&2
    exit 1
  fi
done

lines=$(wc -l <"$cnames")
echo "CNAMES: $lines lines, $(wc -c <"$cnames") bytes; $(grep -c '@MORE@' CnfnR) RIP pages" \
  "($(df -T "$work" | awk 'NR == 2 { print $2 }') at $work)"
echo "outputs: CnfnR $(wc -c <CnfnR) bytes, CnfnG $(wc -c <CnfnG) bytes, Cnfn $(wc -c <Cnfn) bytes"
echo "best of $repeat, whole processes:"
awk -v w="$wc_ns" -v r="$rip_ns" -v t="$text_ns" -v s="$same_ns" -v smoke="$smoke" 'BEGIN {
  printf "  wc -l                      %8.1f ms\n", w / 1e6
  printf "  make-rip                   %8.1f ms   %5.1f x wc -l (target 15)\n", r / 1e6, r / w
  printf "  make-rip --text-menus      %8.1f ms   %5.1f x wc -l (target 20)\n", t / 1e6, t / w
  printf "  the same, nothing changed  %8.1f ms   %5.1f x wc -l (target 20)\n", s / 1e6, s / w
  if (!smoke && (r / w > 15 || t / w > 20 || s / w > 20)) { print "over target"; exit 1 }
}'
