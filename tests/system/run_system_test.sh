#!/usr/bin/env bash
# Runs a system-services program the way a user would: detached from any
# terminal (so a message box falls back to standard error), with a
# 1000-byte resource 10:DATA given through --resource, and a script
# child.sh in the working directory that records its arguments in args.txt.
# Checks standard output and error against PROG.out and PROG.err, that
# the run did not wait for the script, and what the script received
# against PROG.args when that file exists.
set -u
tool=$1
program=$(realpath "$2")
base=${program%.bas}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 -c 'import sys; sys.stdout.buffer.write(bytes(i % 251 + 1 for i in range(1000)))' >"$work/data.bin"
cat >"$work/child.sh" <<'SCRIPT'
#!/bin/sh
for word in "$@"; do printf '%s\n' "$word"; done >args.tmp
mv args.tmp args.txt
sleep 3
SCRIPT
chmod +x "$work/child.sh"

start=$(date +%s%N)
(cd "$work" && setsid -w "$tool" run "$program" --resource "10:DATA=$work/data.bin" \
   </dev/null >"$work/stdout" 2>"$work/stderr")
status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
failed=0
[ "$status" -eq 0 ] || { echo "exit status $status, expected 0"; failed=1; }
# The script sleeps for 3 seconds: a run that waited for it takes longer.
[ "$elapsed_ms" -lt 2500 ] || { echo "the run took ${elapsed_ms} ms: SHELLOPEN waited"; failed=1; }
diff -u --label expected --label actual "$base.out" "$work/stdout" || failed=1
expected_err=/dev/null
[ -f "$base.err" ] && expected_err=$base.err
diff -u --label expected --label actual "$expected_err" "$work/stderr" || failed=1
if [ -f "$base.args" ]; then
  for _ in $(seq 50); do [ -f "$work/args.txt" ] && break; sleep 0.1; done
  diff -u --label expected --label "received arguments" "$base.args" "$work/args.txt" || failed=1
fi
exit $failed
