#!/usr/bin/env bash
# Writes a small PCBoard system's list files into the given directory:
# DOORS.LST, CNAMES, DIR.LST, BLT.LST and SCRIPT.LST, in the layouts
# PCBoard 15 writes them, with a few entries each.
set -euo pipefail
dir=${1:?usage: make-demo.sh DIRECTORY}
mkdir -p "$dir"
cd "$dir"

# field TEXT WIDTH FILL: TEXT padded to WIDTH bytes with blanks ("sp") or NULs ("nul").
field() {
  local text=$1 width=$2 fill=$3
  printf '%s' "${text:0:$width}"
  local n=$((width - ${#text}))
  [ $n -gt 0 ] || return 0
  if [ "$fill" = nul ]; then head -c "$n" /dev/zero; else printf "%${n}s" ""; fi
}

# DOORS.LST: text, one door per line, 10 comma-separated fields (15.2 layout).
{
  printf 'BLACKJCK,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n'
  printf 'TRADEWAR,,20,1,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n'
  printf 'LORD,,10,0,1,..\\DOORS\\,0,N,0.0000,0.0000\r\n'
  printf 'SYSOPDOR,SECRET,100,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n'
  printf 'ONELINER,,0,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n'
} > DOORS.LST

# CNAMES: text, 33 lines per conference; line 1 the name, line 20 the
# public flag, line 23 the security level to join. Conference 3 is unused.
conference() {
  local name=$1 level=$2 i
  printf '%s\r\n' "$name"
  for i in $(seq 2 33); do
    case $i in
      20) printf -- '-1\r\n' ;;
      23) printf '%s\r\n' "$level" ;;
      *) printf '0\r\n' ;;
    esac
  done
}
{
  conference "Main Board" 0
  conference "Programmers Corner" 10
  conference "Sysop Lounge" 100
  conference "" 0
  conference "Retro Computing" 20
} > CNAMES

# DIR.LST: 96-byte records: listing file path (30), files path (30),
# description (35), sort type (1 byte, binary).
dirrec() {
  field "$1" 30 sp; field "$2" 30 sp; field "$3" 35 sp; printf '\001'
}
{
  dirrec 'C:\PCB\DIR1' 'C:\FILES\UPLOADS\' 'New Uploads'
  dirrec 'C:\PCB\DIR2' 'C:\FILES\UTILS\' 'DOS Utilities'
  dirrec 'C:\PCB\DIR3' 'C:\FILES\RIP\' 'RIPscrip Icons and Scenes'
  dirrec 'C:\PCB\DIR4' 'C:\FILES\GAMES\' 'Shareware Games for DOS and Windows'
} > DIR.LST

# BLT.LST: 30-byte records, NUL padded as the 15.x setup program writes them.
{
  field 'C:\PCB\GEN\BLT1' 30 nul
  field 'C:\PCB\GEN\BLT2' 30 nul
  field 'C:\PCB\GEN\RULES' 30 nul
} > BLT.LST

# SCRIPT.LST: 60-byte entries (questionnaire path, answer file path), blank padded.
{
  field '..\GEN\SCRIPT1' 30 sp; field '..\GEN\SCRIPT1.ANS' 30 sp
  field '..\GEN\NEWUSER.PPE' 30 sp; field '..\GEN\NEWUSER.ANS' 30 sp
} > SCRIPT.LST
