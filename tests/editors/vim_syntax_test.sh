#!/usr/bin/env bash
# Opens sample.bas in Vim with the project's syntax file (editors/vim) and
# checks the syntax group at a few positions: keyword, function, type,
# literal, comments, constants, number and label.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
editors=$(cd "$here/../../editors" && pwd)
result=$(mktemp)
trap 'rm -f "$result"' EXIT
# line column expected-group
expected="
2 1 linerunComment
4 1 linerunComment
6 1 linerunDeclaration
6 12 linerunType
9 9 linerunFunction
9 16 linerunString
9 20 linerunString
9 28 linerunNumber
9 31 linerunComment
9 40 linerunComment
14 1 linerunControl
14 11 linerunControl
14 14 linerunNumber
19 4 linerunConstant
19 12 linerunConstant
19 23 linerunControl
19 53 linerunNamedValue
25 1 linerunLabel
27 7 linerunEscape
"
positions=$(echo "$expected" | awk 'NF { printf "%s%d,%d", sep, $1, $2; sep=";" }')
vim -N -u NONE -i NONE -n -Es \
  -c "set rtp^=$editors/vim" -c 'filetype on' -c 'syntax on' \
  -c "edit $here/sample.bas" \
  -c "let out = []" \
  -c "for p in split('$positions', ';') | let [l, c] = split(p, ',') | call add(out, l . ' ' . c . ' ' . synIDattr(synID(l, c, 1), 'name')) | endfor" \
  -c "call writefile([&filetype] + out, '$result')" -c 'qa!' </dev/null
failed=0
[ "$(head -1 "$result")" = linerun ] || { echo "filetype is '$(head -1 "$result")', not linerun"; failed=1; }
if ! diff -u --label expected --label vim <(echo "$expected" | awk NF) <(tail -n +2 "$result"); then
  failed=1
fi
exit $failed
