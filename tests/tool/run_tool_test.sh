#!/usr/bin/env bash
# The command line of the tool: reading programs, help, options, refusals,
# exit statuses, and the --explain and --trace reports.
set -u
tool=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() {  # description, expected, actual
  if [ "$2" != "$3" ]; then
    printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
# Runs the tool; sets out, err and status.
tool() {
  "$tool" "$@" >"$work/out" 2>"$work/err" <"${stdin:-/dev/null}"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

printf 'PRINT "hello"\n' >hello.bas
printf 'PRINT "before"\nx = 1 / 0\nPRINT "after"\n' >fails.bas

# A program from standard input.
stdin=hello.bas tool run -
check "run - output" "hello" "$out"
check "run - status" 0 "$status"
printf 'PRINT "missing" + nothing\n' >stdin_fails.bas
stdin=stdin_fails.bas tool run - --explain
check "explain names standard input" "<stdin>:1: error" "$(sed -n 6p err | cut -d' ' -f1-2)"

# Help: the general text and each command's, on standard output with 0.
tool help
check "help status" 0 "$status"
for command in run build tokenize list; do
  tool help "$command"
  check "help $command" "0 usage: linerun $command" "$status $(head -c $((15 + ${#command})) out)"
  tool "$command" --help
  check "$command --help" "0 usage: linerun $command" "$status $(head -c $((15 + ${#command})) out)"
done
tool help nothing
check "help of an unknown command" 2 "$status"

# Usage errors exit 2, failures 1.
tool
check "no command" 2 "$status"
tool frobnicate
check "unknown command" 2 "$status"
tool run hello.bas --fast
check "unknown option" "2 linerun: unknown option --fast (see linerun help run)" "$status $err"
tool build hello.bas
check "build without -o" 2 "$status"
tool tokenize hello.bas -o
check "-o without its value" 2 "$status"
tool run
check "run without a program" 2 "$status"
tool run nowhere.bas
check "cannot read, with the reason" "1 linerun: cannot read nowhere.bas: No such file or directory" "$status $err"
tool run "$work"
check "cannot read a directory" "1 linerun: cannot read $work: is a directory" "$status $err"

# The four spellings of the output option.
for form in "-o out1.tok" "-oout2.tok" "--output out3.tok" "--output=out4.tok"; do
  tool tokenize hello.bas $form
  check "tokenize $form" 0 "$status"
done
check "the four outputs alike" "1" "$(cat out1.tok out2.tok out3.tok out4.tok | sort -u | wc -l)"
tool list out1.tok
check "list of tokenised text" 'PRINT "hello"' "$out"

# build and tokenize never write over their input or a directory.
cp hello.bas keep.bas
tool build keep.bas -o keep.bas
check "build over its input refused" 1 "$status"
check "the input is kept" "$(cat hello.bas)" "$(cat keep.bas)"
ln -s keep.bas link.bas
tool tokenize keep.bas -o link.bas
check "tokenize over its input through a link refused" 1 "$status"
check "the input is kept after tokenize" "$(cat hello.bas)" "$(cat keep.bas)"
mkdir adir
tool build hello.bas -o adir
check "build over a directory refused" "1 linerun: will not write adir: it is a directory" "$status $err"

# list refuses source, and says why.
tool list hello.bas
check "list of source refused" 1 "$status"
check "list of source prints nothing" "" "$out"
tool list hello.bas --tokenized
check "list --tokenized lists anyway" 'PRINT "hello"' "$out"

# Exit status of a run: 0 even after an error, unless --status.
tool run fails.bas
check "run of a failing program" 0 "$status"
tool run fails.bas --status
check "run --status of a failing program" 1 "$status"
tool run hello.bas --status
check "run --status of a good program" 0 "$status"

# --explain: the standard report unchanged, then the explanation.
tool run fails.bas
plain_out=$out
plain_err=$err
tool run fails.bas --explain
check "explain keeps the output" "$plain_out" "$out"
check "explain keeps the report first" "$plain_err" "$(head -n 5 err)"
check "explain block" "fails.bas:2: error 8: division or remainder by zero
  x = 1 / 0" "$(tail -n +6 err)"
LINERUN_EXPLAIN=1 tool run fails.bas
check "LINERUN_EXPLAIN=1 explains" "fails.bas:2: error 8" "$(sed -n 6p err | cut -d: -f1-3)"

cp "$here/explain_in_sub.bas" .
tool run explain_in_sub.bas --explain
check "explain in a SUB: output" "inner 1 " "$out"
check "explain in a SUB" "explain_in_sub.bas:12: error 10: a name that is neither a variable nor a command
    IF n = 2 THEN total = missingThing + 1
  failing name: missingThing
explain_in_sub.bas:9: note: called from here
    inner n
explain_in_sub.bas:5: note: called from here
    outer i" "$(tail -n +6 err)"

# A bound executable explains itself when asked, listing its own lines.
tool build explain_in_sub.bas -o bound
bound_plain=$("$work/bound" 2>&1 >/dev/null)
bound_err=$(LINERUN_EXPLAIN=1 "$work/bound" 2>&1 >/dev/null)
check "bound explains" "$bound_plain" "$(printf '%s\n' "$bound_err" | head -n 5)"
check "bound explanation" "bound:12: error 10: a name that is neither a variable nor a command" \
  "$(printf '%s\n' "$bound_err" | sed -n 6p)"

# --trace: each line as it runs, on standard error.
cp "$here/trace.bas" .
tool run trace.bas --trace
check "trace output" "one
shown" "$out"
check "trace" "trace.bas:2: x = 1
trace.bas:3: IF x = 1 THEN PRINT \"one\"
trace.bas:4: CALL show
trace.bas:7:   PRINT \"shown\"
trace.bas:8:   RETURN
trace.bas:5: END" "$err"
LINERUN_TRACE=1 tool run trace.bas
check "LINERUN_TRACE=1 traces" "trace.bas:2: x = 1" "$(head -n 1 err)"
# A routine called by its name alone is traced once its name is found: a
# name that names no routine stops the line before it is traced.
printf 'DECLARE show(n: INT)\nDECLARE shadow()\nshadow\nEND\nSUB shadow\n  DIM k: INT\n  FOR k = 1 TO 2\n    IF k = 2 THEN DIM show: INT\n    show k\n  NEXT k\n  RETURN\nSUB show\n  RETURN\n' >shadowed.bas
tool run shadowed.bas --trace
check "implicit call traced" "shadowed.bas:9:     show k
shadowed.bas:13:   RETURN
shadowed.bas:10:   NEXT k
shadowed.bas:8:     IF k = 2 THEN DIM show: INT
Error" "$(printf '%s\n' "$err" | sed -n 7,11p)"

echo "$failures failures"
[ "$failures" -eq 0 ]
