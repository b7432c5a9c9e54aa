#!/usr/bin/env bash
# Memory and speed of the command line on large and hostile files, each
# figure next to what it is measured against in the same run (whole
# processes, best of N; peak memory from GNU time):
#   preview --page 1366 of the 1,366-page menu      against --page 1 (target 3x)
#   preview --all of the same menu                  ms a page (target 2), memory
#   preview --all of 10,000 small pages, and the last of 100,000 pages: memory
#   preview of 1,000 flood fills (8 KB)             seconds
#   preview of a 10 MB and a 100 MB text line       linear: the second about 10x
#   check of 10 million "!|" lines (40 MB)          memory against the file
#   convert of a 180 MB DOORS.LST (4.2 M lines)     against cp of its output + sync
#                                                   (target 3x), memory (1.5x the file)
#   convert of the CNAMES of 65,535 conferences     against wc -l (target 5x)
#   make-rip of those conferences (1,366 pages)     against cp of its output + sync
#                                                   (target 1.5x)
# With --huge, also convert of a 2 GB file of NULs as DIR.LST (memory
# against the file; needs about 7 GB of memory and 3 GB of disk).
#
#   bench/streaming.sh [BUILD-DIR] [--repeat N] [--huge]
#
# The build directory must hold talvor, bench_ripgen and bench_pcbimport
# (cmake builds them by default). Work files go to a new directory under
# TMPDIR, removed at the end.
set -euo pipefail
build=build
repeat=5
huge=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    --huge) huge=1; shift ;;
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
# peak_mb COMMAND...: peak memory of one run, in MB; the exit code in $status.
peak_mb() {
  rm -rf out && mkdir out
  status=0
  /usr/bin/time -f %M -o peak "$@" >/dev/null 2>&1 || status=$?
  tail -1 peak | awk '{ printf "%.1f", $1 / 1024 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%-48s %s\n' "$1" "$2"; }

"$build/bench_ripgen" menu >/dev/null
"$build/bench_pcbimport" --keep "$work" --files-only >/dev/null
python3 - <<'EOF'
with open('small10k.rip', 'wb') as f: f.write(b'!|*|S0101|B00000101\r\n' * 10000)
with open('small100k.rip', 'wb') as f: f.write(b'!|*|X0101\r\n' * 100000)
with open('fills.rip', 'wb') as f: f.write(b'!|*|c0F|L0000HR9B\r\n' + b'!|S0104|F0A0A0F\r\n' * 1000 + b'!|#\r\n')
for name, size in (('line10m.rip', 10), ('line100m.rip', 100)):
    with open(name, 'wb') as f:
        f.write(b'!|*\r\n')
        for _ in range(size): f.write(b'abcdefghij' * 100000)
with open('bars.rip', 'wb') as f:
    for _ in range(10): f.write(b'!|\r\n' * 1000000)
with open('DOORS.LST', 'wb') as f:
    for start in range(0, 4200000, 100000):
        f.write(b''.join(b'DOOR%07d,,%d,0,0,..\\DOORS\\,0,N,0.0000\r\n' % (i, i % 255) for i in range(start, start + 100000)))
EOF
echo "menu: $(grep -c '@MORE@' menu) pages, $(wc -c <menu) bytes ($(df -T . | awk 'NR == 2 { print $2 }') at $work); best of $repeat"

p1=$(best_ms "$talvor" preview menu --page 1 -o out/p.png)
pn=$(best_ms "$talvor" preview menu --page 1366 -o out/p.png)
row "preview --page 1: $p1 ms, --page 1366: $pn ms" "ratio $(ratio "$pn" "$p1") (target 3), $(peak_mb "$talvor" preview menu --page 1366 -o out/p.png) MB"
all=$(best_ms "$talvor" preview menu --all -o out/a.png)
row "preview --all, 1,366 pages: $all ms" "$(ratio "$all" 1366) ms a page (target 2), $(peak_mb "$talvor" preview menu --all -o out/a.png) MB"
row "preview --all of 10,000 small pages" "$(best_ms "$talvor" preview small10k.rip --all -o out/a.png) ms, $(peak_mb "$talvor" preview small10k.rip --all -o out/a.png) MB"
row "preview --page 100000 of 100,000 pages" "$(best_ms "$talvor" preview small100k.rip --page 100000 -o out/p.png) ms, $(peak_mb "$talvor" preview small100k.rip --page 100000 -o out/p.png) MB"
row "preview of 1,000 flood fills (8 KB)" "$(repeat=1 best_ms "$talvor" preview fills.rip -o out/p.png) ms"
l10=$(best_ms "$talvor" preview line10m.rip -o out/p.png)
l100=$(repeat=1 best_ms "$talvor" preview line100m.rip -o out/p.png)
row "preview of a 10 MB / 100 MB text line" "$l10 / $l100 ms (ratio $(ratio "$l100" "$l10"), linear: 10), $(peak_mb "$talvor" preview line100m.rip -o out/p.png) MB"
row "check of 10 M \"!|\" lines ($(($(wc -c <bars.rip) / 1000000)) MB)" "$(repeat=1 best_ms "$talvor" check bars.rip) ms, $(peak_mb "$talvor" check bars.rip) MB"

"$talvor" convert --kind doors DOORS.LST -o conv >/dev/null
cp_sync=$(best_ms sh -c 'cp conv out/copy && sync')
conv=$(best_ms "$talvor" convert --kind doors DOORS.LST -o out/conv)
mb=$(peak_mb "$talvor" convert --kind doors DOORS.LST -o out/conv)
row "convert DOORS.LST ($(($(wc -c <DOORS.LST) / 1000000)) MB): $conv ms" "$(ratio "$conv" "$cp_sync") x cp+sync ($cp_sync ms; target 3), $mb MB = $(ratio "$mb" "$(($(wc -c <DOORS.LST) / 1048576))") x the file (target 1.5)"
wc_ms=$(best_ms wc -l CNAMES)
cn=$(best_ms "$talvor" convert --kind conferences CNAMES -o out/conv)
row "convert CNAMES (65,535 conferences): $cn ms" "$(ratio "$cn" "$wc_ms") x wc -l ($wc_ms ms; target 5)"
"$talvor" make-rip --kind conferences CNAMES --bbs Bench -o CnfnR >/dev/null
cp_sync=$(best_ms sh -c 'cp CnfnR out/copy && sync')
mr=$(best_ms "$talvor" make-rip --kind conferences CNAMES --bbs Bench -o out/CnfnR)
row "make-rip, 1,366 pages: $mr ms" "$(ratio "$mr" "$cp_sync") x cp+sync ($cp_sync ms; target 1.5)"

if [[ $huge -eq 1 ]]; then
  head -c 2000000000 /dev/zero >DIR.LST
  mb=$(peak_mb "$talvor" convert --kind directories DIR.LST -o out/conv)
  row "convert 2 GB of NULs as DIR.LST (exit $status)" "$mb MB = $(ratio "$mb" 1907) x the file (target 1.5)"
fi
