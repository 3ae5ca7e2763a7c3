#!/usr/bin/env bash
# Runs one program test: PROG.bas through `linerun run`, in a scratch
# working directory, with PROG.in (or nothing) as standard input. Standard
# output must equal PROG.out, standard error PROG.err (empty when there is
# no .err file), and the exit status must be 0. A second run in reference
# mode (LINERUN_REFERENCE=1: no kept decoded forms) must match the first in
# every byte: standard output, standard error, exit status and every file
# the program left in its working directory.
set -u
tool=$1
program=$(realpath "$2")
# The expected files sit beside the program unless a third argument says where.
base=${3:-${program%.bas}}
work=$(mktemp -d)
reference=$(mktemp -d)
trap 'rm -rf "$work" "$reference"' EXIT

input=/dev/null
[ -f "$base.in" ] && input=$base.in
expected_err=/dev/null
[ -f "$base.err" ] && expected_err=$base.err

(cd "$work" && "$tool" run "$program" <"$input" >"$work/stdout" 2>"$work/stderr")
status=$?
failed=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0"
  failed=1
fi
if ! diff -u --label expected --label actual "$base.out" "$work/stdout"; then
  echo "standard output differs from $(basename "$base").out"
  failed=1
fi
if ! diff -u --label expected --label actual "$expected_err" "$work/stderr"; then
  echo "standard error differs from the expected error report"
  failed=1
fi
(cd "$reference" && LINERUN_REFERENCE=1 "$tool" run "$program" <"$input" >"$reference/stdout" 2>"$reference/stderr")
reference_status=$?
if [ "$reference_status" -ne "$status" ]; then
  echo "reference mode: exit status $reference_status, expected $status"
  failed=1
fi
if ! diff -r "$work" "$reference"; then
  echo "reference mode: output or written files differ"
  failed=1
fi
exit $failed
