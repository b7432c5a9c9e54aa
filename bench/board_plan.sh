#!/usr/bin/env bash
# Memory and time of a whole board's plan and of its record of written
# files, on a generated board of 65,535 conferences (--smoke: 1,000), two
# languages and text menus: each conference a doors and a bulletin menu of
# its own, over one shared DOORS.LST and BLT.LST. The plan holds one
# conference at a time and a few bytes for each menu planned; the record,
# while the files noted wait for their save, holds their paths.
#
#   bench/board_plan.sh [--smoke] [BUILD-DIR]
set -euo pipefail
count=65535
build=build
for arg in "$@"; do
  case $arg in
    --smoke) count=1000 ;;
    *) build=$arg ;;
  esac
done
build=$(cd "$build" && pwd)
driver=$build/bench_board_plan
[[ -x $driver ]] || { echo "no $driver: build it first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/talvor-board-plan.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$count" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
pcb = os.path.join(root, 'c', 'PCB')
for folder in ('GEN', 'MAIN', 'HELP'):
    os.makedirs(os.path.join(pcb, folder))
os.makedirs(os.path.join(root, 'state'))
lines = ['0'] * 108
lines[0] = '*** PCBoard Version 14.5 & 15.0 data file ***'
lines[23], lines[30], lines[41], lines[48] = 'C:\\PCB\\HELP\\', 'C:\\PCB\\CNAMES', 'C:\\PCB\\GEN\\CNFN', 'PCBML.DAT'
lines[107] = str(count - 1)
open(os.path.join(pcb, 'PCBOARD.DAT'), 'w', newline='').write(''.join(l + '\r\n' for l in lines))
open(os.path.join(pcb, 'PCBML.DAT'), 'w', newline='').write('English,,001,437,Y,N\r\nFrench,FRE,033,850,O,N\r\n')
for name in ('DOORS.LST', 'BLT.LST'):
    open(os.path.join(pcb, 'MAIN', name), 'w').write('x\r\n')
with open(os.path.join(pcb, 'CNAMES'), 'w', newline='') as f:
    for n in range(count):
        record = [''] * 33
        record[0], record[19] = 'Conference %d' % n, '-1'
        record[20], record[21] = 'C:\\PCB\\GEN\\D%d' % n, 'C:\\PCB\\MAIN\\DOORS.LST'
        record[23], record[24] = 'C:\\PCB\\GEN\\B%d' % n, 'C:\\PCB\\MAIN\\BLT.LST'
        f.write(''.join(l + '\r\n' for l in record))
PY
"$driver" "$work"
echo "record: $(stat -c %s "$work/state/written.txt") bytes"
