#!/usr/bin/env bash
# Huge input files are refused with a clear report, before anything is
# read: a program file or a resource (sparse files: they take no room).
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf 'PRINT "hi"\nEND\n' >prog.bas
truncate -s 100G huge.bas
truncate -s 4G four_gib.bin
truncate -s $(( (1 << 30) + 1 )) over_cap.bin

# Each case: the arguments, then the text the report must hold.
check() {
  local expected=$1
  shift
  "$tool" "$@" >out.txt 2>err.txt
  local status=$?
  [ "$status" -eq 1 ] || fail "$*: exit status $status, expected 1"
  grep -q "$expected" err.txt || fail "$*: report lacks '$expected': $(cat err.txt)"
  [ -e out ] && fail "$*: wrote out"
  rm -f out
}

check "huge.bas is too large" run huge.bas
check "huge.bas is too large" build huge.bas -o out
check "huge.bas is too large" tokenize huge.bas -o out
check "four_gib.bin is too large" build prog.bas -o out --resource 10:BIG=four_gib.bin
check "four_gib.bin is too large" run prog.bas --resource 10:BIG=four_gib.bin
check "over_cap.bin is too large" build prog.bas -o out --resource 10:BIG=over_cap.bin
exit $failed
