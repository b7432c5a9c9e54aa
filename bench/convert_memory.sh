#!/usr/bin/env bash
# Peak memory and wall time of `talvor convert` on lists that a run cannot
# stream straight into the converted file (peak resident memory from GNU
# time, one run each):
#   200 MB of NUL bytes as DIR.LST        refused (exit 1)
#   the same from standard input          refused after the whole read
#   DOORS.LST of 300,000 doors, shuffled  sorted in runs on disk
#   DOORS.LST of 3,000,000 doors, shuffled
#   the 3,000,000 from standard input, and to standard output
#   both DOORS.LST with --keep-descriptions of a converted file made from
#   the list before it was shuffled
# Memory that stays the same from the small list to the large one is
# memory that does not grow with the input.
#
#   bench/convert_memory.sh [BUILD-DIR] [--talvor PROGRAM]
#
# BUILD-DIR (default build/) must hold talvor; --talvor runs another
# program instead (an older build, to compare). Work files go to a new
# directory under TMPDIR, removed at the end (about 450 MB).
set -euo pipefail
build=build
talvor=
while [[ $# -gt 0 ]]; do
  case $1 in
    --talvor) talvor=${2:?--talvor needs a program}; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
if [[ -z $talvor ]]; then
  build=$(cd "$build" && pwd)
  talvor=$build/talvor
fi
talvor=$(cd "$(dirname "$talvor")" && pwd)/$(basename "$talvor")
[[ -x $talvor ]] || { echo "no $talvor: build it first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "GNU time is needed (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/talvor-convert-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - <<'EOF'
import random
random.seed(1)
for name, count in (('doors300k', 300000), ('doors3m', 3000000)):
    lines = [b'D%07d,,0,0,0,..\\GEN\\,0,N,0.0000,0.0000\r\n' % i for i in range(1, count + 1)]
    with open(name + '.sorted', 'wb') as f: f.write(b''.join(lines))
    random.shuffle(lines)
    with open(name + '.lst', 'wb') as f: f.write(b''.join(lines))
with open('nuls.lst', 'wb') as f: f.truncate(200000000)
EOF
# The earlier converted files, for --keep-descriptions.
for n in doors300k doors3m; do "$talvor" convert --kind doors "$n.sorted" -o "$n.old" >/dev/null; done

# measure WHAT COMMAND...: "%M KB %e s" of one run and its exit code.
measure() {
  local what=$1 code=0
  shift
  /usr/bin/time -f "%M KB %e s" -o peak "$@" >/dev/null 2>&1 || code=$?
  printf '%-58s %s, exit %s\n' "$what" "$(tail -1 peak)" "$code"
}
echo "$talvor ($(df -T . | awk 'NR == 2 { print $2 }') at $work)"
measure "200 MB of NULs as DIR.LST" "$talvor" convert --kind directories nuls.lst -o out
measure "200 MB of NULs as DIR.LST, standard input" sh -c "\"$talvor\" convert --kind directories - -o out <nuls.lst"
measure "DOORS.LST, 300,000 doors shuffled ($(($(wc -c <doors300k.lst) / 1000000)) MB)" \
  "$talvor" convert --kind doors doors300k.lst -o out
measure "DOORS.LST, 3,000,000 doors shuffled ($(($(wc -c <doors3m.lst) / 1000000)) MB)" \
  "$talvor" convert --kind doors doors3m.lst -o out
measure "the 3,000,000 from standard input" sh -c "\"$talvor\" convert --kind doors - -o out <doors3m.lst"
measure "the 3,000,000 to standard output" sh -c "\"$talvor\" convert --kind doors doors3m.lst -o - >out"
measure "300,000 with --keep-descriptions" \
  "$talvor" convert --kind doors doors300k.lst --keep-descriptions doors300k.old -o out
measure "3,000,000 with --keep-descriptions" \
  "$talvor" convert --kind doors doors3m.lst --keep-descriptions doors3m.old -o out
