#!/usr/bin/env bash
# gamesmith runs its portrait command by the program beside it (gamesmith-portrait): the
# picture comes through the standard output whole, the status is the program's, and a
# gamesmith without the program says which program it could not run, with status 1.
#   portrait_program.sh GAMESMITH MAKE_DEMO_FOLDER
set -uo pipefail
gamesmith=$1 make_demo_folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { # what, condition...
  local what=$1
  shift
  if "$@"; then echo "ok     $what"; else echo "FAILED $what"; failed=1; fi
}
"$make_demo_folder" "$work/demo" >/dev/null
"$gamesmith" portrait "$work/demo/GAME1.GAM" --slot 3 --export "$work/file.bmp" 2>/dev/null
"$gamesmith" portrait "$work/demo/GAME1.GAM" --slot 3 --export - >"$work/piped.bmp" 2>/dev/null
check "the portrait through the standard output is the exported file" cmp -s "$work/file.bmp" "$work/piped.bmp"
status=0
"$gamesmith" portrait "$work/demo/GAME1.GAM" --slot 9 --export - >/dev/null 2>&1 || status=$?
check "the portrait program's status is the run's (2 for a slot out of range)" [ "$status" = 2 ]

mkdir "$work/alone"
cp "$gamesmith" "$work/alone/"
status=0
said=$("$work/alone/gamesmith" portrait "$work/demo/GAME1.GAM" --slot 3 --export - 2>&1 >/dev/null) || status=$?
check "without the portrait program: status 1" [ "$status" = 1 ]
check "... naming the program it could not run" grep -q "libexec/gamesmith/gamesmith-portrait" <<<"$said"
check "... and the other commands still run" grep -q "^GAME1.GAM: saved game" \
  <<<"$("$work/alone/gamesmith" show "$work/demo/GAME1.GAM")"
exit $failed
