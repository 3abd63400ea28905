#!/usr/bin/env bash
# The translation files are whole and up to date: lupdate run over the sources changes
# nothing in them (every text the programs show is in the catalogue, none left behind), and
# no entry is unfinished in either language.
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/*.ts "$work/"
cd "$source_dir"
"$lupdate" -silent -I . -locations none -no-obsolete -extensions cpp,h gui session charsmith namesmith \
  -ts "$work/smith_en.ts" "$work/smith_ru.ts"
status=0
for ts in smith_en.ts smith_ru.ts; do
  if ! diff -u "translations/$ts" "$work/$ts"; then
    echo "translations/$ts is not up to date with the sources: run scripts/translations"
    status=1
  fi
  if grep -n -B2 'type="unfinished"' "translations/$ts"; then
    echo "translations/$ts has unfinished entries (above)"
    status=1
  fi
done
exit "$status"
