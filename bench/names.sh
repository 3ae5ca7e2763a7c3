#!/usr/bin/env bash
# How start-up, name lookups and teardown grow with the number of names.
# Generates two programs per size and times each:
#   labels_N: N labels, each line jumping to the next one (N label
#             declarations before line 1 runs, then N lookups that hit);
#   news_N:   N pointer variables, each made by assignment from NEW (a
#             lookup that misses, a creation, an unnamed variable and an
#             address handle each, all released when the program ends).
# Linear growth shows as a time per name that stays flat across sizes.
# Usage: bench/names.sh [SIZE...]   (default 25000 50000 100000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${LINERUN:-$here/../build/linerun}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(25000 50000 100000)

for n in "${sizes[@]}"; do
  awk -v n="$n" 'BEGIN {
    for (i = 0; i < n; i++) { printf "l%d:\n", i; if (i + 1 < n) printf "GOTO l%d\n", i + 1 }
    print "PRINT \"done\""
  }' >"$work/labels_$n.bas"
  awk -v n="$n" 'BEGIN {
    for (i = 0; i < n; i++) printf "p%d = NEW(INT, 1)\n", i
    printf "#p%d = 7\nPRINT #p%d\n", n - 1, n - 1
  }' >"$work/news_$n.bas"
done

for kind in labels news; do
  for n in "${sizes[@]}"; do
    program=$work/${kind}_$n.bas
    if command -v hyperfine >/dev/null; then
      hyperfine --runs 3 --style none --export-json "$work/result.json" \
        "$tool run $program >/dev/null" >/dev/null 2>&1
      seconds=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["median"])' \
        "$work/result.json")
    else
      start=$(date +%s.%N)
      "$tool" run "$program" >/dev/null
      seconds=$(echo "$(date +%s.%N) - $start" | bc)
    fi
    printf '%-8s %8d names %9.3f s %9.2f us/name\n' "$kind" "$n" "$seconds" \
      "$(echo "$seconds * 1000000 / $n" | bc -l)"
  done
done
