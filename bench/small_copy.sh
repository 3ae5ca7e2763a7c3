#!/usr/bin/env bash
# Writes a copy of a benchmark program that runs small:
#   small_copy.sh PROGRAM.bas COPY.bas
# The size line is the first line of the form
#   NAME = FULL ' size SMALL
# and becomes `NAME = SMALL ' size SMALL` in the copy; every other line is
# copied as it is. A program without a size line is refused (status 1), so
# that a small check never runs a program at its full size.
set -euo pipefail
awk '
  !done && /^[A-Za-z_][A-Za-z0-9_]* = [0-9]+ \047 size [0-9]+$/ {
    print $1 " = " $NF " \047 size " $NF
    done = 1
    next
  }
  { print }
  END { exit done ? 0 : 1 }
' "$1" >"$2" || { echo "$1: no size line (NAME = FULL ' size SMALL)" >&2; exit 1; }
