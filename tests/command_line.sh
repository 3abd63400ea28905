#!/usr/bin/env bash
# The command line of a program: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
name=$(basename "$program")
failed=0
check() { # what, condition...
  local what=$1
  shift
  if "$@"; then echo "ok     $what"; else echo "FAILED $what"; failed=1; fi
}
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version 2>/dev/null); status=$?
check "--version names the program and its version, without a display" [ "$out" = "${name^} $version" ]
check "... and ends well" [ "$status" = 0 ]
out=$("$program" --help 2>&1); status=$?
check "--help shows the argument" grep -q 'GAME_FOLDER | GAME_FILE' <<<"$out"
check "... on a usage line that names the program" grep -qx "Usage: $name \[options\] \[GAME_FOLDER | GAME_FILE\]" <<<"$out"
check "... and no word broken across lines" grep -qE '^  PATH +The game folder' <<<"$out"
check "... and offers the languages" grep -q -- '--language <CODE>' <<<"$out"
check "... and ends well" [ "$status" = 0 ]
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help-all 2>&1); status=$?
check "--help-all prints the help without a display" grep -q 'GAME_FOLDER | GAME_FILE' <<<"$out"
check "... and ends well" [ "$status" = 0 ]
out=$("$program" /no/such/place 2>&1); status=$?
check "a missing path is refused" grep -qx "$name: No such folder or file: /no/such/place" <<<"$out"
check "... with status 2" [ "$status" = 2 ]
out=$("$program" --language de 2>&1); status=$?
check "a language not offered is refused" grep -qx "$name: Unknown language: de (en or ru)" <<<"$out"
check "... with status 2" [ "$status" = 2 ]
out=$("$program" --no-such-option 2>&1); status=$?
check "an unknown option is refused with status 2" [ "$status" = 2 ]
exit "$failed"
