#!/usr/bin/env bash
# Times linerun against other interpreters on the shared kernels: runs the
# perf folder's `compare` from this checkout, so that it finds build/linerun
# (or $LINERUN, given as --tool), with the arguments passed through:
#   bench/compare.sh                         --peers yabasic,brandy,lua5.4 --runs 3
#   bench/compare.sh --programs fib --peers lua5.4 --runs 5
# The perf folder is $LINERUN_PERF, or ../shared/perf beside the checkout.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
perf=${LINERUN_PERF:-$checkout/../shared/perf}
[ -x "$perf/compare" ] || { echo "no compare script in $perf (set LINERUN_PERF)" >&2; exit 2; }
[ $# -gt 0 ] || set -- --peers yabasic,brandy,lua5.4 --runs 3
tool=()
if [ -n "${LINERUN:-}" ]; then
  case $LINERUN in */*) tool=(--tool "$(cd "$(dirname "$LINERUN")" && pwd)/$(basename "$LINERUN")") ;; *) tool=(--tool "$LINERUN") ;; esac
fi
cd "$checkout"
exec "$perf/compare" "${tool[@]}" "$@"
