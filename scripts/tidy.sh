#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the sources of the
# floors below the window layer, one file per run, $TALVOR_JOBS runs at a
# time (default: one per core). Any finding fails the script; the findings
# are listed with a count per check. Usage: scripts/tidy.sh [build-dir]
# The build directory (default build/) must be configured with
# -DCMAKE_EXPORT_COMPILE_COMMANDS=ON and built: the rip floor includes a
# header the build writes.
#
# src/tui/ is left out: clang 14 cannot parse FINAL CUT 0.8 against GCC 12's
# C++20 library. <final/widget/flistview.h> default-initialises a
# std::vector of FListView::Header, a type it defines only later, and clang
# instantiates the vector's (C++20: constexpr) destructor right there. That
# is an error, not a warning, so treating the library's headers as system
# headers does not hide it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
floors=(base widgets lists rip app cli)
jobs=${TALVOR_JOBS:-$(nproc)}

tidy=$(command -v clang-tidy || command -v clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy not found (scripts/deps.sh installs it)" >&2
  exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build has no compile_commands.json; configure it with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON and build" >&2
  exit 2
fi

cd "$root"
mapfile -t files < <(find "${floors[@]/#/src/}" -name '*.cpp' | sort)
count=${#files[@]}
# clang-tidy passes a file it has no compile command for without a word.
for f in "${files[@]}"; do
  if ! grep -qF "\"file\": \"$root/$f\"" "$build/compile_commands.json"; then
    echo "tidy: $f has no compile command in $build (configure it again)" >&2
    exit 2
  fi
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export tidy build logs
# shellcheck disable=SC2016  # the child bash expands the command
printf '%s\n' "${files[@]}" |
  xargs -P"$jobs" -I{} bash -c \
    '"$tidy" -p "$build" --quiet --warnings-as-errors="*" "$1" >"$logs/$(tr / _ <<<"$1").log" 2>&1 ||
     echo "$1" >>"$logs/failed"' _ {}

if [ ! -s "$logs/failed" ]; then
  echo "tidy: $count files, no findings"
  exit 0
fi
# A finding in a header shows once for every file that includes it.
grep -hE '^[^ ].*: (warning|error): ' "$logs"/*.log | sort -u >"$logs/findings" || true
cat "$logs/findings" >&2
echo "tidy: findings per check:" >&2
sed -nE 's/.*\[([^],]+)(,-warnings-as-errors)?\]$/\1/p' "$logs/findings" | sort | uniq -c | sort -rn >&2
# A file that failed with no finding listed (clang-tidy could not run on it).
while read -r f; do
  grep -qE ': (warning|error): ' "$logs/$(tr / _ <<<"$f").log" || cat "$logs/$(tr / _ <<<"$f").log" >&2
done <"$logs/failed"
echo "tidy: findings in $(wc -l <"$logs/failed") of $count files" >&2
exit 1
