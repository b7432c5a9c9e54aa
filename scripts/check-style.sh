#!/usr/bin/env bash
# The habits of the code, checked before anything is built: every C++ file
# as clang-format writes it (.clang-format; clang-format 14 and 19 agree on
# it), and every shell script free of shellcheck's warnings. Fails with the
# files to mend and the command that mends them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fixtures/')
if ! clang-format --dry-run -Werror "${sources[@]}" 2>"$log"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$log" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  echo "check-style: these files are not as clang-format writes them: run clang-format -i on them" >&2
  status=1
fi

# clang-format 14 and 19 write "struct stat st {};" each its own way: the
# house writes "struct stat st = {};", which both keep as it is.
if grep -nE '\bstruct [A-Za-z_0-9]+ [A-Za-z_0-9]+ ?\{' "${sources[@]}" | grep -vE '\bstruct [A-Za-z_0-9]+ [A-Za-z_0-9]+ ?\{$' >"$log"; then
  sed 's/^/  /' "$log" >&2
  echo "check-style: write a struct's initialiser as \"struct stat st = {};\" (clang-format 14 and 19 differ on the other form)" >&2
  status=1
fi

mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
if ! shellcheck -S warning "${scripts[@]}"; then
  echo "check-style: shellcheck warns about the scripts above" >&2
  status=1
fi
if ((status == 0)); then echo "check-style: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts without a warning"; fi
exit "$status"
