#!/usr/bin/env bash
# GETRESOURCE against the executable's own PE resources: a program bound
# into an engine that carries resources linked in with the resource
# compiler (resources/module_resources.rc), with a bundled resource of the
# same type and name as one of them, must print resources/NAME.out.
#   run_resource_test.sh WINE_SH WINE64 PREFIX TOOL_EXE RESOURCE_STUB_EXE PROGRAM.bas
# The tool binds the engine beside it, so both go into a scratch folder.
set -u
wine_sh=$1 wine64=$2 prefix=$3 tool=$4 stub=$5
program=$(realpath "$6")
base=${program%.bas}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wine() { "$wine_sh" "$wine64" "$prefix" "$@"; }

cp "$tool" "$work/linerun.exe"
cp "$stub" "$work/linerun-stub.exe"
wine "$work/linerun.exe" build "$program" -o "$work/program.exe" \
  --resource "NOTE:SHARED=$(dirname "$program")/shared.txt" || { echo "linerun.exe build failed"; exit 1; }
(cd "$work" && wine "$work/program.exe" >"$work/stdout" 2>"$work/stderr")
status=$?
sed -i 's/\r$//' "$work/stdout"
failed=0
[ "$status" -eq 0 ] || { echo "exit status $status, expected 0"; failed=1; }
diff -u --label expected --label actual "$base.out" "$work/stdout" || failed=1
[ -s "$work/stderr" ] && { echo "standard error:"; cat "$work/stderr"; failed=1; }
exit $failed
