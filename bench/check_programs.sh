#!/usr/bin/env bash
# The benchmark programs at their small size, for the test suite:
#   check_programs.sh TOOL [PROGRAMS_DIR]
# Each bench/programs/NAME.bas is copied with its size line made small
# (small_copy.sh) and run through `TOOL run`, normally and in reference mode
# (LINERUN_REFERENCE=1), each in a scratch working directory. Both runs must
# print exactly NAME.small.expected, write nothing on standard error and
# exit 0. No timing here: bench/programs.sh times the full sizes.
set -u
tool=$1
# The runs change directory: a relative path to the tool must not break.
case $tool in */*) tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool") ;; esac
here=$(cd "$(dirname "$0")" && pwd)
programs=${2:-$here/programs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checked=0
for program in "$programs"/*.bas; do
  name=$(basename "$program" .bas)
  expected=$programs/$name.small.expected
  if [ ! -f "$expected" ]; then
    echo "FAIL: $name: no $name.small.expected"
    failures=$((failures + 1))
    continue
  fi
  "$here/small_copy.sh" "$program" "$work/$name.bas" || { failures=$((failures + 1)); continue; }
  for mode in normal reference; do
    rm -rf "$work/run" && mkdir "$work/run"
    (cd "$work/run" && if [ $mode = reference ]; then export LINERUN_REFERENCE=1; fi
     "$tool" run "$work/$name.bas" </dev/null >"$work/stdout" 2>"$work/stderr")
    status=$?
    if [ $status -ne 0 ] || [ -s "$work/stderr" ] || ! cmp -s "$expected" "$work/stdout"; then
      echo "FAIL: $name in $mode mode (exit status $status):"
      diff -u --label "$name.small.expected" --label "$mode output" "$expected" "$work/stdout"
      cat "$work/stderr"
      failures=$((failures + 1))
    fi
  done
  checked=$((checked + 1))
done
# An empty folder would pass without checking anything.
if [ $checked -eq 0 ]; then
  echo "FAIL: no programs in $programs"
  failures=$((failures + 1))
fi
echo "$checked programs, $failures failures"
[ $failures -eq 0 ]
