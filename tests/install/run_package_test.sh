#!/usr/bin/env bash
# The Debian package, made as `make package` makes it (cpack with the build
# directory's configuration, here written to a scratch directory): its
# dependencies are the tool's shared libraries (glibc, the C++ run-time),
# neither libffi nor ALSA; and its contents, unpacked with dpkg-deb into a
# scratch directory, build and run a program. Installing it system-wide
# with apt-get is done by .ci/run after `make test`, not here.
set -u
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "cpack failed"; exit 1; }
debs=("$work"/out/linerun_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls "$work/out"; echo "expected one linerun_*.deb"; exit 1; }
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libc6 libstdc++6; do
  grep -q "\\b$wanted\\b" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done
for unwanted in libffi libasound; do
  ! grep -q "$unwanted" <<<"$depends" || fail "Depends names $unwanted: $depends"
done

dpkg-deb -x "$deb" "$work/root" || { echo "dpkg-deb -x failed"; exit 1; }
cd "$work" || exit 1
"$work/root/usr/bin/linerun" build "$work/root/usr/share/doc/linerun/examples/factorial.bas" -o factorial ||
  fail "the packaged tool cannot build"
[ "$(./factorial)" == "$(cat "$source_dir/tests/examples/factorial.out")" ] || fail "packaged build runs wrongly"
[ "$("$work/root/usr/bin/linerun" run "$source_dir/examples/factorial.bas")" == \
  "$(cat "$source_dir/tests/examples/factorial.out")" ] || fail "packaged run runs wrongly"

echo "$failures failures"
[ "$failures" -eq 0 ]
