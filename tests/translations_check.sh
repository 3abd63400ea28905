#!/usr/bin/env bash
# The translation files are whole and up to date: lupdate run over the sources (the build's
# lupdate project, on copies of the translation files) changes nothing in them (every text
# the programs show is in the catalogue, none left behind), no entry is unfinished in
# either language, and no phrase is made of a pattern that is not written out whole where
# it is said (a pattern pieced together at run time has no entry).
set -euo pipefail
source_dir=$1 lupdate=$2 project=$3 project_writer=$4
shift 4 # lupdate's options follow
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/*.ts "$work/"
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$project_writer"
"$lupdate" -project "$work/project.json" "$@" -ts "$work/smith_en.ts" "$work/smith_ru.ts" 2>&1 |
  grep -v 'TS files from command line will override' || true
cd "$source_dir"
status=0
for ts in smith_en.ts smith_ru.ts; do
  if ! diff -u "translations/$ts" "$work/$ts"; then
    echo "translations/$ts is not up to date with the sources: build the target update_translations"
    status=1
  fi
  if grep -n -B2 'type="unfinished"' "translations/$ts"; then
    echo "translations/$ts has unfinished entries (above)"
    status=1
  fi
done
# Phrases are made by SMITH_PHRASE with a literal; the one other maker is the system's own
# text (SystemError::Said), which the catalogue knows by the system's words.
if grep -rn --include='*.cpp' --include='*.h' -E 'Phrase\((MessagesContext|"Messages")' \
  platform gamedata picture catalogue gui session charsmith namesmith gamesmith tools |
  grep -v '^platform/SystemError.h:'; then
  echo "phrases above are made without SMITH_PHRASE: their patterns have no entry in the catalogue"
  status=1
fi
exit "$status"
