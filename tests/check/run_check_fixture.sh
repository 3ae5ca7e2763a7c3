#!/usr/bin/env bash
# `linerun check` on a file with one instance of each mistake it finds: the
# report must be exactly mistakes.expected, on standard error, with exit
# status 1; a clean file gives nothing and 0, no file at all a usage error.
set -u
tool=$1
root=$2
cd "$root" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

"$tool" check tests/check/mistakes.bas >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || { echo "mistakes.bas: exit status $status, expected 1"; failed=1; }
[ -s "$work/out" ] && { echo "mistakes.bas: unexpected standard output"; failed=1; }
diff -u --label mistakes.expected --label actual tests/check/mistakes.expected "$work/err" || failed=1

"$tool" check examples/table.bas >"$work/out" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "table.bas: exit status $status, expected 0"; failed=1; }
[ -s "$work/out" ] && { echo "table.bas: unexpected output"; cat "$work/out"; failed=1; }

"$tool" check >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || { echo "no file: exit status $status, expected 2"; failed=1; }

"$tool" check --help >"$work/out" 2>&1
status=$?
[ "$status" -eq 0 ] && grep -q "usage: linerun check FILE" "$work/out" ||
  { echo "--help: exit status $status or no usage"; failed=1; }

"$tool" check "$work/missing.bas" >/dev/null 2>&1
status=$?
[ "$status" -eq 1 ] || { echo "missing file: exit status $status, expected 1"; failed=1; }
exit $failed
