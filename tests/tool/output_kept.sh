#!/usr/bin/env bash
# A write that fails leaves the previous file as it was and no temporary
# behind: `build` and `tokenize -o` of the tool, FILECOPY of a program. The
# failure is a file size limit (ulimit -f), which needs no privileges:
# with SIGXFSZ ignored the write fails with EFBIG and the command reports
# it; with SIGXFSZ at its default the process is ended by the signal, and
# must remove its temporary file on the way out.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf 'PRINT "old"\nEND\n' >old.bas
"$tool" build old.bas -o app || exit 1
cp app app.before
# A program whose tokenised text is larger than the limit below.
for i in $(seq 1 3000); do echo "PRINT \"line $i of a long program\""; done >long.bas
"$tool" tokenize old.bas -o long.tok || exit 1
cp long.tok long.tok.before
head -c 300000 /dev/zero >big.bin
printf 'small copy\n' >dest.bin
cp dest.bin dest.before
cat >copy.bas <<'PROGRAM'
PRINT "copied: ", FILECOPY("big.bin", "dest.bin", 0)
PROGRAM

no_temporaries() {
  local left
  left=$(find . -name '.linerun-*')
  [ -z "$left" ] || fail "$1: temporary files left: $left"
}

# Runs a command under a 64 KiB file size limit; $1 is how SIGXFSZ is set.
limited() {
  local signal=$1
  shift
  (
    ulimit -f 64
    [ "$signal" = ignored ] && trap '' XFSZ
    exec "$@"
  ) >out.txt 2>err.txt
}

for signal in ignored default; do
  limited "$signal" "$tool" build long.bas -o app
  status=$?
  [ "$status" -ne 0 ] || fail "build ($signal): exit status 0"
  if [ "$signal" = ignored ]; then
    grep -q "cannot write app" err.txt || fail "build ($signal): no report: $(cat err.txt)"
  fi
  cmp -s app app.before || fail "build ($signal): the previous executable changed"
  [ "$(./app)" = old ] || fail "build ($signal): the previous executable does not run"
  no_temporaries "build ($signal)"

  limited "$signal" "$tool" tokenize long.bas -o long.tok
  [ $? -ne 0 ] || fail "tokenize ($signal): exit status 0"
  cmp -s long.tok long.tok.before || fail "tokenize ($signal): the previous output changed"
  no_temporaries "tokenize ($signal)"

  limited "$signal" "$tool" run copy.bas
  if [ "$signal" = ignored ]; then
    grep -q "copied: 0" out.txt || fail "FILECOPY ($signal): not reported: $(cat out.txt)"
  fi
  cmp -s dest.bin dest.before || fail "FILECOPY ($signal): the destination changed"
  no_temporaries "FILECOPY ($signal)"
done

# Without the limit the same commands succeed and replace their output.
"$tool" build long.bas -o app || fail "build without a limit"
cmp -s app app.before && fail "build without a limit: app unchanged"
"$tool" run copy.bas | grep -q "copied: 1" || fail "FILECOPY without a limit"
cmp -s dest.bin big.bin || fail "FILECOPY without a limit: wrong content"
no_temporaries "without a limit"
exit $failed
