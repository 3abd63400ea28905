#!/usr/bin/env bash
# Runs the command-line examples of the user's guide, line by line, in a demo game folder:
#   guide_examples.sh GAMESMITH MAKE_DEMO_FOLDER GUIDE
# Each must end with status 0, and at the end the saved game is back as it was (the last
# example restores the copy the set made).
set -uo pipefail
gamesmith=$(realpath "$1") make_demo_folder=$2 guide=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_demo_folder" "$work/demo" >/dev/null || exit 1
mkdir "$work/bin" && ln -s "$gamesmith" "$work/bin/gamesmith"
original=$(sha256sum <"$work/demo/GAME1.GAM")
alrik=$(sha256sum <"$work/demo/PARTY/ALRIK.CHR")
mapfile -t examples < <(awk '/^<!-- command-line examples/ { block = 1; next } block && /^```sh/ { inside = 1; next }
                             inside && /^```/ { exit } inside { print }' "$guide")
[ "${#examples[@]}" -gt 5 ] || { echo "FAILED the guide's examples were not found"; exit 1; }
failed=0
check() { if "${@:2}"; then echo "ok     $1"; else echo "FAILED $1"; failed=1; fi; }
cd "$work/demo" || exit 1
diff_output=
for example in "${examples[@]}"; do
  output=$(PATH="$work/bin:$PATH" bash -c "$example" 2>&1); status=$?
  expected=0
  [[ $example == "gamesmith diff"* ]] && expected=1 # as cmp: the files differ
  check "$example" [ "$status" -eq "$expected" ]
  printf '%s\n' "$output" | head -8 | sed 's/^/         /'
  [[ $example == "gamesmith diff"* ]] && diff_output=$output
done
check "diff names the name, CR and LP the set changed, and nothing else" \
  [ "$(grep -c '^  ' <<<"$diff_output")" -eq 3 -a -n "$(grep '^  name: ' <<<"$diff_output")" \
    -a -n "$(grep '^  CR: ' <<<"$diff_output")" -a -n "$(grep '^  LP: ' <<<"$diff_output")" ]
check "the restore put the saved game back as it was" [ "$(sha256sum <GAME1.GAM)" = "$original" ]
# What a command shows is its work; a save is told on the standard error.
if [ -w /dev/full ]; then
  "$gamesmith" show GAME1.GAM >/dev/full 2>/dev/null
  check "show into a full output ends with status 1" [ $? -eq 1 ]
  "$gamesmith" set GAME1.GAM --slot 1 --value CR1=1 >/dev/full 2>/dev/null
  check "set with a full output saves and ends with status 0" [ $? -eq 0 -a "$(sha256sum <GAME1.GAM)" != "$original" ]
fi
# A reader that stops early (show | head) ends the show without a word on the standard error.
"$gamesmith" show --json GAME1.GAM 2>"$work/told" | head -c 1 >/dev/null
check "show into a closed pipe says nothing" [ ! -s "$work/told" ]
check "the portrait import saved the character file" [ "$(sha256sum <PARTY/ALRIK.CHR)" != "$alrik" ]
exit "$failed"
