#!/usr/bin/env bash
# `linerun check` over the project's own programs: the examples, the program
# tests, the benchmark programs of bench/programs and, when the shared
# directory lies beside the checkout, the shared benchmark kernels. It must report exactly the diagnostics of allowed.txt,
# each of which marks a mistake that its program makes on purpose.
set -u
tool=$1
root=$2
cd "$root" || exit 1
files=(examples/*.bas tests/programs/*.bas bench/programs/*.bas)
if [ -d ../shared/perf ]; then
  files+=(../shared/perf/*.bas)
else
  echo "note: ../shared/perf not found, benchmark programs not checked"
fi
# Each diagnostic is three lines: the report, the source line, the caret.
actual=$("$tool" check "${files[@]}" 2>&1 >/dev/null | awk 'NR % 3 == 1')
diff -u --label allowed.txt --label actual <(grep -v '^#' tests/check/allowed.txt) \
  <(printf '%s\n' "$actual")
