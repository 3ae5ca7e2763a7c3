#!/usr/bin/env bash
# Bound Windows executables, made by the Linux tool with --target
# windows-x64 and by the Windows tool itself, run under Wine: the same
# error report as the Linux build (line ends aside), exit status 0, a
# damaged bundle and the bare stub run nothing, and the program's directory
# is the executable's own, as Windows spells it; reference mode changes
# nothing they write.
#   run_bound_test.sh WINE_SH WINE64 PREFIX WINDOWS_BUILD LINUX_TOOL TESTS_DIR
# LINUX_TOOL may be empty: then only the Windows tool binds.
set -u
wine_sh=$1 wine64=$2 prefix=$3 build=$4 linux_tool=$5 here=$6/bound
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # description, expected, actual
  if [ "$2" != "$3" ]; then
    printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
wine() { "$wine_sh" "$wine64" "$prefix" "$@"; }
# Standard error of a Windows program, its CR LF line ends made LF.
errors_of() { wine "$@" 2>&1 >/dev/null | sed 's/\r$//'; }

expected_err=$(printf 'Error\nAn error has occured\nLine number: 3\nPlease contact the program vendor\n1')

wine "$build/linerun.exe" build "$here/fails.bas" -o "$work/fails.exe" || { echo "linerun.exe build failed"; exit 1; }
mkdir "$work/elsewhere"
actual_err=$(cd "$work/elsewhere" && errors_of "$work/fails.exe" extra --args)
status=$?
check "bound by the Windows tool: error report" "$expected_err" "$actual_err"
check "bound by the Windows tool: exit status" 0 "$status"

if [ -n "$linux_tool" ]; then
  "$linux_tool" build --target windows-x64 "$here/fails.bas" -o "$work/from_linux.exe" ||
    { echo "linerun build --target windows-x64 failed"; exit 1; }
  cmp "$work/fails.exe" "$work/from_linux.exe" || { echo "FAIL: the two tools bound different bytes"; failures=$((failures + 1)); }
  actual_err=$(cd "$work/elsewhere" && errors_of "$work/from_linux.exe")
  check "bound on Linux: error report" "$expected_err" "$actual_err"
  check "bound on Linux: as linux-x64 run reports" "$("$linux_tool" run "$here/fails.bas" 2>&1 >/dev/null)" "$actual_err"
fi

# A damaged bundle (one byte short) and the stub without any bundle run nothing.
head -c -1 "$work/fails.exe" >"$work/damaged.exe"
output=$(wine "$work/damaged.exe" 2>&1)
check "damaged bundle output" "" "$output"
output=$(wine "$build/linerun-stub.exe" 2>&1)
check "bare stub output" "" "$output"

# The program's directory is the executable's own, with a backslash.
mkdir -p "$work/bin"
wine "$build/linerun.exe" build "$here/where.bas" -o "$work/bin/where.exe"
output=$(cd "$work/elsewhere" && wine "$work/bin/where.exe" | sed 's/\r$//')
check "bound program directory" "$(wine winepath.exe -w "$work/bin" | sed 's/\r$//')\\" "$output"

# Reference mode (LINERUN_REFERENCE=1: every line from its text, no kept
# forms) changes no byte a bound executable writes, nor its exit status.
# The bytes are compared as Windows writes them, CR LF included.
executables=(fails.exe bin/where.exe)
[ -n "$linux_tool" ] && executables+=(from_linux.exe)
for executable in "${executables[@]}"; do
  for mode in normal reference; do
    (cd "$work/elsewhere" && if [ $mode = reference ]; then export LINERUN_REFERENCE=1; fi
     wine "$work/$executable" >"$work/$mode.out" 2>"$work/$mode.err"; echo $? >"$work/$mode.status")
  done
  for part in out err status; do
    check "reference mode: $executable $part" "$(od -c "$work/normal.$part")" "$(od -c "$work/reference.$part")"
  done
done

# Those runs, and the reference pass of the program tests (tests/run_program.sh
# through linerun-wine), are two different runs only if the switch reaches
# the Windows program: Wine copies the Linux environment into the program's. The
# program's own C runtime must see it, under `linerun.exe run` and in a
# bound executable alike, and must not see it when it is unset.
switch_seen() {  # description, command...
  local what=$1 output
  shift
  output=$(LINERUN_REFERENCE=1 wine "$@" | sed 's/\r$//')
  check "LINERUN_REFERENCE=1 reaches $what" "[1]" "$output"
  output=$(unset LINERUN_REFERENCE; wine "$@" | sed 's/\r$//')
  if [ "$output" = "[1]" ]; then
    printf 'FAIL: LINERUN_REFERENCE unset, yet %s sees it set\n' "$what"
    failures=$((failures + 1))
  fi
}
probe=$6/windows/reference_switch.bas
switch_seen "linerun.exe run" "$build/linerun.exe" run "$probe"
wine "$build/linerun.exe" build "$probe" -o "$work/switch.exe"
switch_seen "a bound executable" "$work/switch.exe"

echo "$failures failures"
[ "$failures" -eq 0 ]
