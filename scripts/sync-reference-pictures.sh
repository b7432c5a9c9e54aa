#!/bin/sh
# Copies the reference pictures of RIP drawing (each NAME.rip with the
# screen the RIP terminals drew for it, NAME.png and NAME.syncterm.png, and
# the README that lists where the terminals disagree) into
# tests/fixtures/rip-pictures, where the tests and bench/rip_agreement.sh
# read them, and says which files were added, changed or removed.
#   scripts/sync-reference-pictures.sh [FROM-DIR]
# FROM-DIR defaults to ../shared/reference/rip-pictures beside the
# repository. Files that FROM-DIR no longer has are removed here too, so
# that the copy stays in step with it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
from=${1:-$root/../shared/reference/rip-pictures}
to=$root/tests/fixtures/rip-pictures
if [ ! -f "$from/README.md" ]; then
  echo "no reference pictures in $from (its README.md is missing)" >&2
  exit 1
fi
mkdir -p "$to"

added=0 changed=0 removed=0 same=0
for f in "$from"/*.rip "$from"/*.png "$from/README.md"; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  if [ ! -e "$to/$name" ]; then
    echo "added    $name"
    added=$((added + 1))
  elif ! cmp -s "$f" "$to/$name"; then
    echo "changed  $name"
    changed=$((changed + 1))
  else
    same=$((same + 1))
    continue
  fi
  # Copied as plain files the tree owns, whatever the source's modes.
  cat "$f" >"$to/$name"
done
for f in "$to"/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  if [ ! -e "$from/$name" ]; then
    echo "removed  $name"
    rm -f "$f"
    removed=$((removed + 1))
  fi
done
echo "$added added, $changed changed, $removed removed, $same unchanged (from $from)"
