#!/usr/bin/env bash
# The files made from the project's tables, and how: each line below pairs
# a product of linerun-generate with the file it goes to.
#   generated_files.sh GENERATOR          rewrites the files (`make generate`)
#   generated_files.sh GENERATOR --check  fails when a committed file differs
set -eu
generator=$1
mode=${2:-write}
root=$(cd "$(dirname "$0")/../.." && pwd)
products="
constants docs/constants.md
keywords  docs/keywords.md
vim       editors/vim/syntax/linerun.vim
textmate  editors/vscode/syntaxes/linerun.tmLanguage.json
"
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
status=0
while read -r product path; do
  [ -n "$product" ] || continue
  "$generator" "$product" >"$fresh"
  if [ "$mode" = --check ]; then
    if ! diff -u --label "$path (committed)" --label "$path (generated)" "$root/$path" "$fresh"; then
      echo "$path is out of date: run \`make generate\` and commit it"
      status=1
    fi
  else
    mkdir -p "$(dirname "$root/$path")"
    cp "$fresh" "$root/$path"
  fi
done <<<"$products"
exit $status
