#!/usr/bin/env bash
# Times the engine on the benchmark programs: every bench/*.bas, plus
# generated ones that stress the line decoder and the run loop. Run after
# `make build`; results go to standard output (and bench/results/ when
# hyperfine is installed). Speed is measured here, never asserted in tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${LINERUN:-$here/../build/linerun}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 200000 lines with no command but a full argument list to split and classify.
awk 'BEGIN { for (i = 0; i < 200000; i++) print "{op 8} a, b[i + 1], \"text, more\", f(x, y), 12, -3" }' \
  >"$work/decode_lines.bas"

programs=("$work"/*.bas)
for program in "$here"/*.bas; do
  [ -e "$program" ] && programs+=("$program")
done

for program in "${programs[@]}"; do
  name=$(basename "$program" .bas)
  "$tool" build "$program" -o "$work/$name"
  if command -v hyperfine >/dev/null; then
    mkdir -p "$here/results"
    hyperfine --warmup 1 --export-json "$here/results/$name.json" "$work/$name >/dev/null"
  else
    start=$(date +%s.%N)
    "$work/$name" >/dev/null
    end=$(date +%s.%N)
    printf '%-24s %8.3f s\n' "$name" "$(echo "$end - $start" | bc)"
  fi
done
