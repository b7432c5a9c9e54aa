#!/bin/sh
# check_manual_pages.sh MANDIR: each installed manual page formats without
# a warning from man, groff or preconv (the way lintian formats them), and
# has a NAME line that lexgrog reads.
set -eu
mandir=$1
for tool in man lexgrog; do
  command -v $tool >/dev/null || { echo "$tool not found (scripts/deps.sh installs man-db)"; exit 1; }
done
status=0
for page in "$mandir"/man1/talvor.1.gz "$mandir"/man5/talvor.5.gz; do
  if [ ! -f "$page" ]; then
    echo "$page: not installed"
    status=1
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    printf '%s:\n%s\n' "$page" "$warnings"
    status=1
  fi
  if ! lexgrog "$page" >/dev/null; then
    echo "$page: lexgrog finds no NAME line"
    status=1
  fi
done
exit $status
