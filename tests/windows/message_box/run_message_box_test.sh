#!/usr/bin/env bash
# Real message boxes under Wine on a virtual X display of the test's own,
# answered with keys through xdotool: MSGBOX returns the button pressed,
# and a failing program shows its report in a box captioned "Error" and
# writes nothing to standard error.
#   run_message_box_test.sh WINE64 PREFIX TOOL_EXE
# The programs run on a Wine desktop of their own: one that the headless
# tests started has no display, and boxes on it would not show.
set -u
wine64=$1 prefix=$2 tool=$3
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The X server picks a free display number itself and writes it once it
# is ready, so tests that run at the same time never take the same one.
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb"; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the X server did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the tool on PROGRAM in the background, output into $work/NAME.*.
start() {
  "$wine64" explorer /desktop=linerun-tests,640x480 "$tool" run "$1" \
    >"$work/$2.stdout" 2>"$work/$2.stderr" &
  running=$!
}
# Presses KEY in the box captioned CAPTION once it shows, and waits until
# that box has gone.
answer() {
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$window" ] || { fail "no box captioned $1"; return 1; }
  timeout 10 xdotool windowfocus --sync "$window" key "$2" || { fail "could not press $2 in $1"; return 1; }
  for _ in $(seq 100); do
    xdotool getwindowname "$window" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the box captioned $1 stayed after $2"
}
# Waits for the started program; it must end with status 0.
finish() {
  local status
  timeout 30 tail --pid="$running" -f /dev/null || { kill "$running"; fail "$1 did not end"; }
  wait "$running"
  status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

start "$here/answers.bas" answers
answer First Return && answer Second Escape && answer Third i
finish answers
sed -i 's/\r$//' "$work/answers.stdout"
diff -u --label expected --label actual "$here/answers.out" "$work/answers.stdout" || fail "answers: output"

start "$(dirname "$here")/../bound/fails.bas" fails
answer Error Return
finish fails
[ -s "$work/fails.stderr" ] && fail "the error report also went to standard error: $(cat "$work/fails.stderr")"

echo "$failures failures"
[ "$failures" -eq 0 ]
