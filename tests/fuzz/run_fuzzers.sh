#!/usr/bin/env bash
# Runs each fuzzing harness over its seeds and then for SECONDS more:
#   run_fuzzers.sh BUILD_DIR SECONDS [HARNESS...]
# New inputs go to BUILD_DIR/fuzz/corpus/NAME (kept between runs; with
# FUZZ_SMOKE=1 to a fresh directory, so a short run covers the seeds and
# little more), inputs that fail to BUILD_DIR/fuzz/findings. Prints the number of executions of
# each harness; exits non-zero when any harness found a failure.
set -u
build=$(realpath "$1")
seconds=$2
shift 2
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(tokenizer bundle engine)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$build/fuzz
mkdir -p "$work/findings" "$work/seeds/programs"

# Seeds: the program tests and the examples (for the tokeniser and the
# engine), the bundles kept in tests/fuzz/seeds/bundle; and a dictionary
# written from the keyword and constant tables.
cp "$source_dir"/tests/programs/*.bas "$source_dir"/examples/*.bas "$work/seeds/programs/"
"$build/tests/fuzz/fuzz_dictionary" >"$work/keywords.dict" || exit 1

# Large allocations fail (as they would on a smaller machine) instead of
# counting as findings; the engine must handle the failure.
export ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=1024:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for name in "${harnesses[@]}"; do
  corpus=$work/corpus/$name
  [ "${FUZZ_SMOKE:-0}" = 1 ] && corpus=$work/smoke/$name && rm -rf "$corpus"
  mkdir -p "$corpus"
  case $name in
    bundle) seeds=$source_dir/tests/fuzz/seeds/bundle ;;
    *) seeds=$work/seeds/programs ;;
  esac
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="$work/findings/$name-")
  # The engine's error reports would drown the fuzzer's own output.
  [ "$name" = engine ] && options+=(-close_fd_mask=2 -dict="$work/keywords.dict")
  [ "$name" = tokenizer ] && options+=(-dict="$work/keywords.dict")
  log=$work/$name.log
  [ "${FUZZ_SMOKE:-0}" = 1 ] && log=$work/$name-smoke.log
  if "$build/tests/fuzz/fuzz_$name" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: ${runs:-?} executions in ${seconds}s, no finding"
  else
    echo "fuzz_$name: FAILED, see $log and $work/findings"
    tail -n 40 "$log"
    failed=1
  fi
done
exit $failed
