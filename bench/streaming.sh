#!/usr/bin/env bash
# Memory and speed of the command line on large and hostile files, each
# figure next to what it is measured against in the same run (whole
# processes, best of N; peak memory from GNU time):
#   preview --page 1366 of the 1,366-page menu      against --page 1 (target 3x)
#   preview --all of the same menu                  ms a page (target 2), memory
#   preview --all of 10,000 small pages, and the last of 100,000 pages: memory
#   preview --all of the 10,000 pages again over the first run's pictures:
#                                                   against the first run (target 1x)
#   preview of 1,000 flood fills (8 KB)             seconds
#   preview of a 10 MB and a 100 MB text line       linear: the second about 10x
#   preview of 100,000 flood fills (1.7 MB)         stopped at the bound: seconds
#   preview of 10 MB of form feeds                  seconds
#   preview - of 207 MB from a pipe, check of a     memory (a few MB, whatever
#   100 MB command and of 10 MB of mouse fields     the file)
#   check of 10 million "!|" lines (40 MB)          memory against the file
#   convert of a 180 MB DOORS.LST (4.2 M lines)     against cp of its output + sync
#                                                   (target 3x), memory (1.5x the file)
#   the same DOORS.LST turned round (sorted in      time and memory against the file
#   memory), and a 190 MB DIR.LST in no order
#   convert of 200 MB of NULs as DIR.LST            refused (exit 1): time, memory
#   convert of the CNAMES of 65,535 conferences     against wc -l (target 5x)
#   make-rip of those conferences (1,366 pages)     against cp of its output + sync
#                                                   (target 1.5x)
# With --huge, also convert of a 2 GB file of NULs as DIR.LST (memory
# against the file; needs about 3 GB of memory and 2 GB of disk). With
# --lists only the convert and make-rip rows run.
#
#   bench/streaming.sh [--smoke] [BUILD-DIR] [--repeat N] [--huge] [--lists]
#
# --smoke: every input a thousandth of its size (200 conferences, 5 pages), one run; checks that the benchmark works (each
# command's output, each figure printed), not how fast: the targets above
# are for the full sizes.
#
# The build directory must hold talvor, bench_ripgen and bench_pcbimport
# (cmake builds them by default). Work files go to a new directory under
# TMPDIR, removed at the end.
set -euo pipefail
build=build
repeat=5
huge=0
lists=0
smoke=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --smoke) smoke=1; repeat=1; shift ;;
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    --huge) huge=1; shift ;;
    --lists) lists=1; shift ;;
    *) build=$1; shift ;;
  esac
done
build=$(cd "$build" && pwd)
for b in talvor bench_ripgen bench_pcbimport; do
  [[ -x $build/$b ]] || { echo "no $build/$b: build it first" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "GNU time is needed (apt-get install time)" >&2; exit 1; }
talvor=$build/talvor
work=$(mktemp -d "${TMPDIR:-/tmp}/talvor-streaming.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# best_ms COMMAND...: the best wall time of $repeat runs, in ms (a fresh
# output folder each run: pictures go to out/).
best_ms() {
  local best='' t0 t1 ms
  for ((i = 0; i < repeat; i++)); do
    rm -rf out && mkdir out
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    ms=$(((t1 - t0) / 1000))
    [[ -z $best || $ms -lt $best ]] && best=$ms
  done
  awk -v us="$best" 'BEGIN { printf "%.1f", us / 1000 }'
}
# peak_mb COMMAND...: peak memory of one run, in MB; its exit code goes to
# the file status (the function runs in a subshell).
peak_mb() {
  rm -rf out && mkdir out
  local code=0
  /usr/bin/time -f %M -o peak "$@" >/dev/null 2>&1 || code=$?
  echo "$code" >status
  tail -1 peak | awk '{ printf "%.1f", $1 / 1024 }'
}
# best_pair 'COMMAND A' 'COMMAND B': the best wall times of $repeat runs of
# each, in ms, as "A B"; the two take turns, so that both meet the same
# moments of a shared machine.
best_pair() {
  local a='' b='' t0 t1 ms
  for ((i = 0; i < repeat; i++)); do
    for which in a b; do
      rm -rf out && mkdir out
      t0=$(date +%s%N)
      if [[ $which == a ]]; then eval "$1" >/dev/null 2>&1 || true; else eval "$2" >/dev/null 2>&1 || true; fi
      t1=$(date +%s%N)
      ms=$(((t1 - t0) / 1000))
      if [[ $which == a ]]; then [[ -z $a || $ms -lt $a ]] && a=$ms; else [[ -z $b || $ms -lt $b ]] && b=$ms; fi
    done
  done
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f %.1f\n", a / 1000, b / 1000 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# x_file MB FILE: MB as a ratio to the size of FILE (in MiB, as GNU time counts).
x_file() { ratio "$1" "$(awk -v b="$(wc -c <"$2")" 'BEGIN { print b / 1048576 }')"; }
row() { printf '%-48s %s\n' "$1" "$2"; }

# A thousandth of each input in a smoke run.
scale=1 conferences=65535 small=()
if [[ $smoke -eq 1 ]]; then scale=1000 conferences=200 small=(--smoke); fi
"$build/bench_ripgen" menu "$conferences" >/dev/null
"$build/bench_pcbimport" --keep "$work" --files-only "${small[@]}" >/dev/null
SCALE=$scale python3 - <<'EOF'
import os
scale = int(os.environ['SCALE'])
def n(count): return max(1, count // scale)
with open('small10k.rip', 'wb') as f: f.write(b'!|*|S0101|B00000101\r\n' * n(10000))
with open('small100k.rip', 'wb') as f: f.write(b'!|*|X0101\r\n' * n(100000))
with open('fills.rip', 'wb') as f: f.write(b'!|*|c0F|L0000HR9B\r\n' + b'!|S0104|F0A0A0F\r\n' * n(1000) + b'!|#\r\n')
for name, size in (('line10m.rip', 10), ('line100m.rip', 100)):
    with open(name, 'wb') as f:
        f.write(b'!|*\r\n')
        for _ in range(size): f.write(b'abcdefghij' * n(100000))
with open('manyfills.rip', 'wb') as f: f.write(b'!|*|c0F|L0000HR9B\r\n' + b'!|S0104|F0A0A0F\r\n' * n(100000) + b'!|#\r\n')
with open('formfeeds.txt', 'wb') as f: f.write(b'\f' * n(10000000))
with open('command100m.rip', 'wb') as f:
    f.write(b'!|*\r\n!|T')
    for _ in range(100): f.write(b'abcdefghij' * n(100000))
    f.write(b'\r\n!|#\r\n')
with open('fields.rip', 'wb') as f: f.write(b'!|*\r\n' + b'!|1M00000010101010Z000000\r\n' * n(400000) + b'!|#\r\n')
with open('stdin207m.rip', 'wb') as f:
    f.write(b'!|*|c0F|L0000HR9B\r\n')
    for _ in range(207): f.write(b'!|X0101\r\n' * n(104858))
    f.write(b'!|#\r\n')
with open('bars.rip', 'wb') as f:
    for _ in range(10): f.write(b'!|\r\n' * n(1000000))
with open('DOORS.LST', 'wb') as f:
    for start in range(0, n(4200000), n(100000)):
        f.write(b''.join(b'DOOR%07d,,%d,0,0,..\\DOORS\\,0,N,0.0000\r\n' % (i, i % 255) for i in range(start, start + n(100000))))
with open('DOORS.LST', 'rb') as f, open('BACKWARD.LST', 'wb') as g:
    g.writelines(reversed(f.readlines()))
with open('DIR.LST', 'wb') as f:
    for start in range(0, n(2000000), n(100000)):
        f.write(b''.join(b'C:\\PCB\\DIR%-20dC:\\FILES\\%-21dFiles of area %-21d\x01' % (i, i, i * 7919 % 2000000)
                         for i in range(start, start + n(100000))))
with open('NULS.LST', 'wb') as f:
    f.truncate(n(200000000))
EOF
pages=$(( (conferences + 47) / 48 ))
[[ $smoke -eq 1 ]] && echo "smoke run: every input a thousandth of the size named"
echo "menu: $pages pages, $(wc -c <menu) bytes ($(df -T . | awk 'NR == 2 { print $2 }') at $work); best of $repeat"

if [[ $lists -eq 0 ]]; then
p1=$(best_ms "$talvor" preview menu --page 1 -o out/p.png)
pn=$(best_ms "$talvor" preview menu --page "$pages" -o out/p.png)
row "preview --page 1: $p1 ms, --page $pages: $pn ms" "ratio $(ratio "$pn" "$p1") (target 3), $(peak_mb "$talvor" preview menu --page "$pages" -o out/p.png) MB"
all=$(best_ms "$talvor" preview menu --all -o out/a.png)
row "preview --all, $pages pages: $all ms" "$(ratio "$all" "$pages") ms a page (target 2), $(peak_mb "$talvor" preview menu --all -o out/a.png) MB"
row "preview --all of 10,000 small pages" "$(best_ms "$talvor" preview small10k.rip --all -o out/a.png) ms, $(peak_mb "$talvor" preview small10k.rip --all -o out/a.png) MB"
# The same again over the pictures of the first run (each is looked at once).
rm -rf again && mkdir again
first=$( { t0=$(date +%s%N); "$talvor" preview small10k.rip --all -o again/a.png >/dev/null 2>&1 || true; echo $((($(date +%s%N) - t0) / 1000000)); } )
second=$( { t0=$(date +%s%N); "$talvor" preview small10k.rip --all -o again/a.png >/dev/null 2>&1 || true; echo $((($(date +%s%N) - t0) / 1000000)); } )
row "preview --all of 10,000 pages, run again" "first $first ms, second $second ms (ratio $(ratio "$second" "$first"))"
last=$((100000 / scale))
row "preview --page $last of $last pages" "$(best_ms "$talvor" preview small100k.rip --page "$last" -o out/p.png) ms, $(peak_mb "$talvor" preview small100k.rip --page "$last" -o out/p.png) MB"
row "preview of 1,000 flood fills (8 KB)" "$(repeat=1 best_ms "$talvor" preview fills.rip -o out/p.png) ms"
l10=$(best_ms "$talvor" preview line10m.rip -o out/p.png)
l100=$(repeat=1 best_ms "$talvor" preview line100m.rip -o out/p.png)
row "preview of a 10 MB / 100 MB text line" "$l10 / $l100 ms (ratio $(ratio "$l100" "$l10"), linear: 10), $(peak_mb "$talvor" preview line100m.rip -o out/p.png) MB"
row "preview of 100,000 flood fills (1.7 MB)" "$(repeat=1 best_ms "$talvor" preview manyfills.rip -o out/p.png) ms, exit $(peak_mb "$talvor" preview manyfills.rip -o out/p.png >/dev/null; cat status) (stopped at the bound)"
row "preview of 10 MB of form feeds" "$(repeat=1 best_ms "$talvor" preview formfeeds.txt -o out/p.png) ms"
row "preview - of $(($(wc -c <stdin207m.rip) / 1000000)) MB from a pipe" "$(peak_mb sh -c "cat stdin207m.rip | \"$talvor\" preview - -o out/p.png") MB"
row "check of a 100 MB command" "$(peak_mb "$talvor" check command100m.rip) MB"
row "check of 10 MB of mouse fields" "$(peak_mb "$talvor" check fields.rip) MB"
row "check of 10 M \"!|\" lines ($(($(wc -c <bars.rip) / 1000000)) MB)" "$(repeat=1 best_ms "$talvor" check bars.rip) ms, $(peak_mb "$talvor" check bars.rip) MB"
fi

"$talvor" convert --kind doors DOORS.LST -o conv >/dev/null
read -r cp_sync conv < <(best_pair 'cp conv out/copy && sync' '"$talvor" convert --kind doors DOORS.LST -o out/conv')
mb=$(peak_mb "$talvor" convert --kind doors DOORS.LST -o out/conv)
row "convert DOORS.LST ($(($(wc -c <DOORS.LST) / 1000000)) MB): $conv ms" "$(ratio "$conv" "$cp_sync") x cp+sync ($cp_sync ms; target 3), $mb MB = $(x_file "$mb" DOORS.LST) x the file (target 1.5)"
for list in "doors BACKWARD.LST" "directories DIR.LST"; do
  set -- $list
  ms=$(repeat=1 best_ms "$talvor" convert --kind "$1" "$2" -o out/conv)
  mb=$(peak_mb "$talvor" convert --kind "$1" "$2" -o out/conv)
  row "convert $2 ($(($(wc -c <"$2") / 1000000)) MB, in no order): $ms ms" "$mb MB = $(x_file "$mb" "$2") x the file (target 1.5)"
done
ms=$(repeat=1 best_ms "$talvor" convert --kind directories NULS.LST -o out/conv)
mb=$(peak_mb "$talvor" convert --kind directories NULS.LST -o out/conv)
row "convert 200 MB of NULs as DIR.LST: $ms ms" "exit $(cat status), $mb MB = $(x_file "$mb" NULS.LST) x the file"
read -r wc_ms cn < <(best_pair 'wc -l CNAMES' '"$talvor" convert --kind conferences CNAMES -o out/conv')
row "convert CNAMES ($conferences conferences): $cn ms" "$(ratio "$cn" "$wc_ms") x wc -l ($wc_ms ms; target 5)"
"$talvor" make-rip --kind conferences CNAMES --bbs Bench -o CnfnR >/dev/null
read -r cp_sync mr < <(best_pair 'cp CnfnR out/copy && sync' \
  '"$talvor" make-rip --kind conferences CNAMES --bbs Bench -o out/CnfnR')
row "make-rip, $pages pages: $mr ms" "$(ratio "$mr" "$cp_sync") x cp+sync ($cp_sync ms; target 1.5)"

if [[ $huge -eq 1 ]]; then
  rm -f NULS.LST && head -c 2000000000 /dev/zero >HUGE.LST
  ms=$(repeat=1 best_ms "$talvor" convert --kind directories HUGE.LST -o out/conv)
  mb=$(peak_mb "$talvor" convert --kind directories HUGE.LST -o out/conv)
  row "convert 2 GB of NULs as DIR.LST: $ms ms" "exit $(cat status), $mb MB = $(x_file "$mb" HUGE.LST) x the file (target 1.5)"
fi

# A smoke run also checks what the commands made: each figure above is of
# a command that did its work.
if [[ $smoke -eq 1 ]]; then
  fail() { echo "smoke: $*" >&2; exit 1; }
  rm -rf out && mkdir out
  "$talvor" preview menu --page "$pages" -o out/p.png >/dev/null || fail "preview --page $pages failed"
  [[ -s out/p.png ]] || fail "preview --page $pages wrote no picture"
  "$talvor" preview menu --all -o out/a.png >/dev/null || fail "preview --all failed"
  [[ $(find out -name 'a-*.png' | wc -l) -eq $pages ]] || fail "preview --all did not write $pages pictures"
  "$talvor" check menu >/dev/null || fail "check found problems in the menu"
  "$talvor" convert --kind doors DOORS.LST -o out/conv >/dev/null || fail "convert of DOORS.LST failed"
  [[ $(grep -c 'DOOR' out/conv) -eq $(wc -l <DOORS.LST) ]] || fail "the converted DOORS.LST lost doors"
  code=0
  "$talvor" convert --kind directories NULS.LST -o out/nuls >/dev/null 2>&1 || code=$?
  [[ $code -eq 1 && ! -e out/nuls ]] || fail "NULs as DIR.LST were not refused (exit $code)"
  "$talvor" make-rip --kind conferences CNAMES --bbs Bench -o out/CnfnR >/dev/null || fail "make-rip failed"
  cmp -s CnfnR out/CnfnR || fail "make-rip wrote another menu the second time"
  echo "smoke: every command did its work"
fi
