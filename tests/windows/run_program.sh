#!/usr/bin/env bash
# Runs one program test of the Linux set on the Windows tool:
#   run_program.sh TOOL PROG.bas [BASE]
# with TOOL the linerun-wine wrapper. Libraries named in the program become
# their Windows counterparts (the test DLL, the C runtime msvcrt.dll, with
# its names: _environ for environ), and
# where the Windows build differs by design, tests/windows/expected/NAME.*
# holds what it must print instead.
# The Linux script does the checking, its reference pass included: a second
# run with LINERUN_REFERENCE=1, which Wine hands on to the Windows program
# (run_bound_test.sh shows that it arrives), must match the first in every
# byte, files left in the working directory too.
set -u
tool=$1
program=$(realpath "$2")
base=${3:-${program%.bas}}
here=$(dirname "$(realpath "$0")")
name=$(basename "$base")
[ -f "$here/expected/$name.out" ] && base=$here/expected/$name
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if grep -q '\.so' "$program"; then
  sed -e 's/liblinerun_testlib\.so/liblinerun_testlib.dll/g' \
      -e 's/lib[cm]\.so\.6/msvcrt.dll/g' \
      -e '/DECLARE/s/snprintf(/snprintf|__snprintf(/' \
      -e '/DECLARE/s/ environ(/ _environ(/' \
      "$program" >"$work/$(basename "$program")"
  program=$work/$(basename "$program")
fi
"$(dirname "$here")/run_program.sh" "$tool" "$program" "$base"
