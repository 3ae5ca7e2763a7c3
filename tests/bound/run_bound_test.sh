#!/usr/bin/env bash
# Builds bound executables with `linerun build` and checks that they behave
# exactly as `linerun run` does: same output, same error report, exit
# status 0 whatever happens, arguments and environment ignored, and a
# damaged bundle runs nothing.
set -u
tool=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # description, expected, actual
  if [ "$2" != "$3" ]; then
    printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

"$tool" build "$here/fails.bas" -o "$work/fails" || { echo "build failed"; exit 1; }
[ -x "$work/fails" ] || { echo "bound executable is not executable"; exit 1; }

expected_err=$(printf 'Error\nAn error has occured\nLine number: 3\nPlease contact the program vendor\n1')
mkdir "$work/elsewhere"
actual_err=$(cd "$work/elsewhere" && LINERUN_ANYTHING=1 "$work/fails" extra --args 2>&1 >/dev/null)
status=$?
check "bound error report" "$expected_err" "$actual_err"
check "bound exit status" 0 "$status"
run_err=$("$tool" run "$here/fails.bas" 2>&1 >/dev/null)
check "run and bound report alike" "$actual_err" "$run_err"

# A damaged bundle (one byte short) and a stub without any bundle run nothing.
head -c -1 "$work/fails" >"$work/damaged" && chmod +x "$work/damaged"
output=$("$work/damaged" 2>&1)
status=$?
check "damaged bundle output" "" "$output"
check "damaged bundle exit status" 0 "$status"
stub=$(dirname "$tool")/linerun-stub
output=$("$stub" 2>&1)
status=$?
check "bare stub output" "" "$output"
check "bare stub exit status" 0 "$status"

# tokenize, then build from the tokenised text: the same executable behaviour.
"$tool" tokenize "$here/fails.bas" -o "$work/fails.tok" || { echo "tokenize failed"; exit 1; }
"$tool" build "$work/fails.tok" --tokenized -o "$work/from_tokens"
actual_err=$("$work/from_tokens" 2>&1 >/dev/null)
check "built from tokenised text" "$expected_err" "$actual_err"

# The program's directory is the executable's own (not the working
# directory); under `linerun run` it is the source file's.
mkdir -p "$work/bin"
"$tool" build "$here/where.bas" -o "$work/bin/where"
output=$(cd "$work/elsewhere" && "$work/bin/where")
check "bound program directory" "$(realpath "$work/bin")/" "$output"
output=$(cd "$work/elsewhere" && "$tool" run "$here/where.bas")
check "run program directory" "$(realpath "$here")/" "$output"

# Reference mode (LINERUN_REFERENCE=1: no kept decoded forms) changes no
# byte a bound executable writes, nor its exit status.
for executable in fails from_tokens bin/where; do
  for mode in normal reference; do
    (cd "$work/elsewhere" && if [ $mode = reference ]; then export LINERUN_REFERENCE=1; fi
     "$work/$executable" >"$work/$mode.out" 2>"$work/$mode.err"; echo $? >"$work/$mode.status")
  done
  for part in out err status; do
    check "reference mode: $executable $part" "$(od -c "$work/normal.$part")" "$(od -c "$work/reference.$part")"
  done
done

echo "$failures failures"
[ "$failures" -eq 0 ]
