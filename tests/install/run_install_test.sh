#!/usr/bin/env bash
# `make install DESTDIR=... PREFIX=/usr` into a scratch directory, then the
# installed tool, left where it was installed, builds and runs programs;
# the engine lookup's other cases (LINERUN_STUB, a tool with no engine
# near it); the man page names every command of the tool's usage; and
# `make uninstall` removes everything again.
set -u
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # description, expected, actual
  [ "$2" == "$3" ] || fail "$(printf '%s\n  expected: %q\n  actual:   %q' "$1" "$2" "$3")"
}

root=$work/root
make -s -C "$source_dir" install BUILD="$build_dir" DESTDIR="$root" PREFIX=/usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "make install failed"; exit 1; }
for file in bin/linerun lib/linerun/linerun-stub share/man/man1/linerun.1 \
            share/doc/linerun/README.md share/doc/linerun/docs/tool.md share/doc/linerun/examples/tour.bas; do
  [ -f "$root/usr/$file" ] || fail "not installed: /usr/$file"
done
linerun=$root/usr/bin/linerun

# The installed tool finds its engine in ../lib/linerun, also through a
# symbolic link from elsewhere.
mkdir "$work/run" "$work/links"
cd "$work/run" || exit 1
"$linerun" build "$root/usr/share/doc/linerun/examples/factorial.bas" -o factorial || fail "installed build"
check "bound by the installed tool" "$(cat "$source_dir/tests/examples/factorial.out")" "$(./factorial)"
ln -s "$linerun" "$work/links/linerun"
"$work/links/linerun" build "$source_dir/tests/standalone/standalone.bas" -o linked || fail "build through a link"
# The tour reads a name; without one (input at its end) it takes a default.
output=$("$linerun" run "$root/usr/share/doc/linerun/examples/tour.bas" </dev/null 2>&1)
check "tour without input" "What is your name? Goodbye, stranger!" "$(tail -n 1 <<<"$output")"

# A tool alone, without an engine beside it or in ../lib/linerun: the
# message names both places; LINERUN_STUB points it at an engine.
mkdir -p "$work/alone/bin"
cp "$linerun" "$work/alone/bin/linerun"
message=$("$work/alone/bin/linerun" build "$source_dir/tests/standalone/standalone.bas" -o alone 2>&1)
check "exit status without an engine" 1 $?
check "message without an engine" \
  "linerun: cannot read the engine $work/alone/bin/linerun-stub and $work/alone/bin/../lib/linerun/linerun-stub" \
  "$message"
LINERUN_STUB=$root/usr/lib/linerun/linerun-stub "$work/alone/bin/linerun" build \
  "$root/usr/share/doc/linerun/examples/factorial.bas" -o from_variable || fail "build with LINERUN_STUB"
check "engine from LINERUN_STUB" "$(cat "$source_dir/tests/examples/factorial.out")" "$(./from_variable)"
message=$(LINERUN_STUB=$work/nowhere "$linerun" build "$source_dir/tests/standalone/standalone.bas" -o x 2>&1)
check "LINERUN_STUB naming no file" "linerun: cannot read the engine $work/nowhere (from LINERUN_STUB)" "$message"

# The man page describes every command the tool's usage lists.
commands=$("$linerun" --help | sed -n 's/^ \+linerun \([a-z]\+\).*/\1/p')
[ -n "$commands" ] || fail "no commands read from linerun --help"
for command in $commands; do
  grep -q "^\.B $command\$" "$root/usr/share/man/man1/linerun.1" || fail "the man page lacks the command $command"
done

cd "$work" || exit 1
make -s -C "$source_dir" uninstall BUILD="$build_dir" DESTDIR="$root" PREFIX=/usr >/dev/null 2>&1 ||
  fail "make uninstall"
left=$(cd "$root" && find . ! -type d -o -type d -path '*linerun*')
check "left after uninstall" "" "$left"

echo "$failures failures"
[ "$failures" -eq 0 ]
