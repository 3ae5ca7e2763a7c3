#!/usr/bin/env bash
# Times the benchmark programs of bench/programs in reference mode
# (LINERUN_REFERENCE=1: every line runs from its text) and normally (with
# the forms the engine keeps of each line), and prints one row per program:
# the median seconds of each mode and the speed-up, reference / normal.
# Before timing, one run in each mode must print exactly NAME.expected; a
# program that does not is reported on standard error, and the script
# exits with status 1 once the table is printed.
#   bench/programs.sh [--runs N] [NAME...]   time (default: 3 runs, all programs)
#   bench/programs.sh --expected [NAME...]   write NAME.expected and
#       NAME.small.expected from reference-mode runs, for a new program
# The tool is $LINERUN, or build/linerun of this checkout.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${LINERUN:-$here/../build/linerun}
# The runs change directory: a relative path to the tool must not break.
case $tool in */*) tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool") ;; esac
programs=$here/programs
runs=3
write_expected=0
names=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --expected) write_expected=1; shift ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) names+=("$1"); shift ;;
  esac
done
if [ ${#names[@]} -eq 0 ]; then
  for program in "$programs"/*.bas; do names+=("$(basename "$program" .bas)"); done
fi
[ -x "$tool" ] || { echo "no tool at $tool (run make build, or set LINERUN)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_in MODE PROGRAM: runs PROGRAM in a fresh scratch directory, standard
# output to $work/stdout, standard error to $work/stderr; gives its status.
run_in() {
  rm -rf "$work/run" && mkdir "$work/run"
  (cd "$work/run" && if [ "$1" = reference ]; then export LINERUN_REFERENCE=1; fi
   "$tool" run "$2" </dev/null >"$work/stdout" 2>"$work/stderr")
}

if [ $write_expected -eq 1 ]; then
  for name in "${names[@]}"; do
    if ! run_in reference "$programs/$name.bas" || [ -s "$work/stderr" ]; then
      echo "$name: the reference run failed:" >&2; cat "$work/stderr" >&2; exit 1
    fi
    cp "$work/stdout" "$programs/$name.expected"
    "$here/small_copy.sh" "$programs/$name.bas" "$work/small.bas" || exit 1
    if ! run_in reference "$work/small.bas" || [ -s "$work/stderr" ]; then
      echo "$name: the small reference run failed:" >&2; cat "$work/stderr" >&2; exit 1
    fi
    cp "$work/stdout" "$programs/$name.small.expected"
    echo "wrote $name.expected and $name.small.expected"
  done
  exit 0
fi

# seconds MODE PROGRAM: the median wall-clock time of $runs runs.
seconds() {
  local mode=$1 program=$2 times=() start i
  if command -v hyperfine >/dev/null; then
    local command
    command=$(printf '%q ' "$tool" run "$program")
    [ "$mode" = reference ] && command="env LINERUN_REFERENCE=1 $command"
    (cd "$work/run" && hyperfine --runs "$runs" --shell=none --style none --export-json "$work/time.json" \
      "$command" >/dev/null 2>&1) || return 1
    python3 -c 'import json,sys; print("%.3f" % json.load(open(sys.argv[1]))["results"][0]["median"])' "$work/time.json"
  else
    for ((i = 0; i < runs; i++)); do
      start=$(date +%s.%N)
      (cd "$work/run" && if [ "$mode" = reference ]; then export LINERUN_REFERENCE=1; fi
       "$tool" run "$program" </dev/null >/dev/null 2>&1)
      times+=("$(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { print end - start }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f\n", t[int((NR + 1) / 2)] }'
  fi
}

mismatches=0
speedups=()
printf '%-12s %12s %12s %10s\n' program reference normal speed-up
for name in "${names[@]}"; do
  program=$programs/$name.bas
  matched=1
  for mode in reference normal; do
    run_in "$mode" "$program"
    status=$?
    if [ $status -ne 0 ] || [ -s "$work/stderr" ] || ! cmp -s "$programs/$name.expected" "$work/stdout"; then
      {
        echo "MISMATCH: $name in $mode mode (exit status $status) differs from $name.expected:"
        diff -u --label "$name.expected" --label "$mode output" "$programs/$name.expected" "$work/stdout"
        cat "$work/stderr"
      } >&2
      matched=0
    fi
  done
  [ $matched -eq 1 ] || mismatches=$((mismatches + 1))
  reference=$(seconds reference "$program") || reference=nan
  normal=$(seconds normal "$program") || normal=nan
  speedup=$(awk -v r="$reference" -v n="$normal" 'BEGIN { if (n + 0 > 0) printf "%.2f", r / n; else print "-" }')
  printf '%-12s %12s %12s %10s%s\n' "$name" "$reference" "$normal" "$speedup" "$([ $matched -eq 1 ] || echo '  MISMATCH')"
  speedups+=("$speedup")
done
# The geometric mean: one program twice as fast weighs as much as another
# twice as slow.
printf '%s\n' "${speedups[@]}" | awk '$1 + 0 > 0 { s += log($1); n++ }
  END { if (n > 0) printf "%-12s %12s %12s %10.2f\n", "geomean", "", "", exp(s / n) }'
if [ $mismatches -gt 0 ]; then
  echo "$mismatches program(s) printed something other than their .expected file" >&2
  exit 1
fi
