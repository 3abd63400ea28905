#!/usr/bin/env bash
# The real programs on a real X server, driven as a player drives them: xdotool moves the
# mouse and presses keys through XTEST, so every event is what X11 delivers (Delete with
# the text U+007F, a drag that is no click). Checks the titles and the game files' bytes.
# Run under an X server:
#   xvfb-run -a tests/x11/suite.sh CHARSMITH NAMESMITH MAKE_DEMO_FOLDER VERSION LAYOUT TEST_HELPER GAMESMITH
set -euo pipefail
charsmith=$1 namesmith=$2 make_demo_folder=$3 version=$4 layout=$5 gamesmith=$7
export SMITH_TEST_HELPER=$6
caption="Charsmith by Velmar v.$version"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" # the programs are stopped, not closed
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$failed" = 1 ]; then
    for log in "$work"/*.log; do echo "--- $log"; tail -20 "$log"; done
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failed=0

pass() { echo "ok     $1"; }
fail() { echo "FAILED $1${seen:+ (the file holds $seen)}"; failed=1; }

# Runs the command until it succeeds, for at most `seconds` (the machine may be busy).
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}
expect() { # name command...: the condition must come true within ten seconds
  local name=$1
  shift
  seen=
  if wait_until 10 "$@"; then pass "$name"; else fail "$name"; fi
}
# xdotool types a letter outside the keyboard map by binding it to a spare key for a
# moment; on a busy machine the program reads some of those keys under another map and
# drops the letter (5 of 8 runs under load lost one, even with the letters bound once
# beforehand). Cyrillic letters therefore come in by a paste, Latin ones by keys.
# The text the next paste brings: the clipboard is owned by xclip, which serves it.
set_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; }
question_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
question_shown() { [ -n "$(question_window "$1")" ]; }
no_question() { ! question_shown "$1"; }

source "$(dirname "$0")/../lock_probe.sh"
holds() { held "$folder/$1"; }     # the program holds the file open
not_held() { free "$folder/$1"; }
bytes_at() { od -An -tx1 -v -j "$2" -N "$3" "$folder/$1" | tr -d ' \n'; }
bytes_are() { seen=$(bytes_at "$1" "$2" "$3"); [ "$seen" = "$4" ]; }
same_files() { cmp -s "$1" "$2"; }
# Conditions are functions, asked again at each try: "$(...)" in expect's arguments would be
# read once, before the program had done anything.
size_is() { [ "$(stat -c %s "$folder/$1" 2>/dev/null)" = "$2" ]; }
titled() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }

window_named() { xdotool search --name "^$1\$" | head -1; }
# Where a control or a row of the file list lies in the window, in pixels, from the window's
# own layout tables (tools/layout): "ROW2" is the list's third row.
at() { awk -v name="$1" '$1 == name { print $2, $3 }' "$work/$program.layout"; }
click_on() { xdotool mousemove --window "$window" $(at "$1") click "${2:-1}"; }
press_key() { xdotool key --clearmodifiers "$@"; }
# Presses on one row of the file list and lets go on another: a drag, not a click.
drag_from_row_to_row() {
  xdotool mousemove --window "$window" $(at "ROW$1") mousedown 1 \
    mousemove --window "$window" $(at "ROW$2") sleep 0.2 mouseup 1
}

# A fresh game folder with the program beside its files; waits for its window.
start() { # program title
  launch "$1"
  wait_until 30 window_named "$2" || { fail "$1 starts and shows its window"; cat "$work/$1.log"; exit 1; }
  window=$(window_named "$2")
  xdotool windowfocus --sync "$window"
  cp -r "$folder" "$work/$1-as-made"
}
launch() { # program
  program=$1
  "$layout" "$1" >"$work/$1.layout"
  folder=$work/$1
  rm -rf "$folder"
  "$make_demo_folder" "$folder" >/dev/null
  cp "$(eval echo "\$$1")" "$folder/"
  (cd "$folder" && exec "./$1" >"$work/$1.log" 2>&1) &
  pids+=($!)
}

wait_until 30 xdotool getdisplaygeometry || { fail "the X server answers"; exit 1; }
# A key held down repeats: on a busy machine xdotool may hold one long enough between its
# press and its release to type a letter twice.
xset r off

echo "Charsmith"
start charsmith "$caption"
expect "the title is the caption alone" titled "$caption"

# Files: PARTY/ALRIK.CHR, mirra.chr, GAME1.GAM, GAME2.GAM. Saved games: records from 64.
drag_from_row_to_row 2 3
expect "a drag from GAME1 to GAME2 opens GAME2" holds GAME2.GAM
expect "... and closes GAME1" not_held GAME1.GAM
xdotool mousemove --window "$window" $(at ROW3) keydown ctrl click 1 keyup ctrl
expect "Ctrl+click on the open entry keeps it open" holds GAME2.GAM
press_key Up
expect "the Up arrow opens GAME1" holds GAME1.GAM
expect "... and closes GAME2" not_held GAME2.GAM

# A script beside the window reads the file the window holds, and may not write it.
shows_game1() { "$gamesmith" show "$folder/GAME1.GAM" | head -1 | grep -q "^GAME1.GAM: saved game"; }
set_refused() {
  local status=0
  "$gamesmith" set "$folder/GAME1.GAM" --slot 1 --value CR1=1 2>"$work/set.err" || status=$?
  [ "$status" = 1 ] && grep -q "in use by another program" "$work/set.err"
}
expect "gamesmith show reads the file the window holds" shows_game1
expect "... gamesmith set is refused, nothing written" set_refused
expect "... and the file is as made" same_files "$folder/GAME1.GAM" "$work/charsmith-as-made/GAME1.GAM"

# EditCR1 shows 255; Home, Delete leaves 55; "Сохранить файл" writes it.
click_on EditCR1
press_key Home Delete
click_on Button1
cp "$work/charsmith-as-made/GAME1.GAM" "$work/expected.GAM"
printf '\x37' | dd of="$work/expected.GAM" bs=1 seek=$((64 + 52)) conv=notrunc status=none
expect "Delete in a value edit: 255 becomes 55 on the disk, nothing else changes" \
  same_files "$folder/GAME1.GAM" "$work/expected.GAM"

# EditCR1 (55 now) with 100 typed at its end: 55100 wraps to 60, which the edit shows once Tab
# takes the focus away; the title marks the unsaved edit meanwhile.
click_on ROW2
expect "GAME1 opens again" holds GAME1.GAM
expect "the title names the open file" titled "GAME1.GAM — $caption"
click_on EditCR1
press_key End
xdotool type --delay 30 100
expect "... with a * once a value is edited" titled "GAME1.GAM* — $caption"
press_key Tab
click_on Button1
expect "a value typed past the field's range is saved wrapped, as the edit shows it" \
  bytes_are GAME1.GAM $((64 + 52)) 1 3c
saved_title() { [[ "$(xdotool getwindowname "$window")" == "Saved GAME1.GAM at "*"; copy No. "*" in backups — $caption" ]]; }
expect "... and the title says what the save did" saved_title

# A name typed in Cyrillic and Latin: Ы takes two bytes in the game's encoding.
click_on ROW2
expect "GAME1 opens again" holds GAME1.GAM
click_on EditName
press_key ctrl+a
set_clipboard 'Ыж'
press_key ctrl+v
xdotool type --delay 30 ik
click_on Button1
expect "a Cyrillic (pasted) and Latin (typed) name is stored in the game's encoding" \
  bytes_are GAME1.GAM $((64 + 16)) 16 d027d5696b0000000000000000000000
expect "... and the save closes the file" not_held GAME1.GAM

# The picture export's dialog: a name and Return.
click_on ROW3
expect "GAME2 opens" holds GAME2.GAM
click_on ButtonSaveAvatar
export_dialog='Export the portrait as a BMP picture'
expect "the export dialog says what it is for" question_shown "$export_dialog"
xdotool windowfocus --sync "$(question_window "$export_dialog")" # the shown one; Qt keeps hidden ones too
xdotool type --delay 30 face
press_key Return
expect "Return in the dialog exports the 2102-byte portrait" size_is face.bmp 2102

# An unsaved value in GAME2 (EditCR1 of its first record, at 64 + 52): picking GAME1 asks
# first; Escape cancels, and GAME2 stays open with the edit, which Ctrl+S then saves.
expect "... and the dialog is gone" no_question "$export_dialog"
click_on EditCR1
press_key ctrl+a 4 # Ctrl+A selects the value, as in any edit
click_on ROW2
expect "picking GAME1 with an unsaved edit asks first" question_shown Charsmith
xdotool windowfocus --sync "$(question_window Charsmith)" # no window manager gives it the focus
press_key Escape
expect "Escape in the question cancels it" no_question Charsmith
expect "... GAME2 stays open" holds GAME2.GAM
expect "... GAME1 is not opened" not_held GAME1.GAM
xdotool windowfocus --sync "$window"
press_key ctrl+s
expect "Ctrl+S saves the edit" bytes_are GAME2.GAM $((64 + 52)) 1 04
expect "... and closes the file" not_held GAME2.GAM

# Two pastes in a row into the name, the second over the whole first: each is cut to the
# 15 characters the name edit takes.
click_on ROW2
expect "GAME1 opens" holds GAME1.GAM
click_on EditName
set_clipboard ABCDEFGHIJKLMNOPQRS
press_key ctrl+a ctrl+v
set_clipboard 1234567890ABCDEFGHI
press_key ctrl+a ctrl+v ctrl+s
expect "a second paste is cut to 15 characters too" \
  bytes_are GAME1.GAM $((64 + 16)) 16 31323334353637383930414243444500
expect "... and Ctrl+S closes the file" not_held GAME1.GAM

# Back in time: an edit left with Tab and undone with Ctrl+Z; another program's change told at
# once and kept out of the file (Escape keeps the edits); Ctrl+R offers the file's copies.
click_on ROW2
expect "GAME1 opens for undo" holds GAME1.GAM
click_on EditCR1
press_key End
xdotool type --delay 30 1
press_key Tab
expect "an edit left with Tab marks the file" titled "GAME1.GAM* — $caption"
press_key ctrl+z
expect "Ctrl+Z takes it back: the file is as read" titled "GAME1.GAM — $caption"
cp "$folder/GAME1.GAM" "$work/changed.GAM"
printf 'X' >>"$work/changed.GAM"
cat "$work/changed.GAM" >"$folder/GAME1.GAM"
expect "another program's change is told at once" question_shown Charsmith
xdotool windowfocus --sync "$(question_window Charsmith)"
press_key Escape
expect "... Escape keeps the edits and writes nothing" no_question Charsmith
expect "... the file holds the other program's bytes" same_files "$folder/GAME1.GAM" "$work/changed.GAM"
xdotool windowfocus --sync "$window"
press_key ctrl+r
expect "Ctrl+R offers the copies of the open file" question_shown 'Restore a backup of "GAME1.GAM"'
xdotool windowfocus --sync "$(question_window 'Restore a backup of "GAME1.GAM"')"
press_key Escape
expect "... and Escape closes the dialog" no_question 'Restore a backup of "GAME1.GAM"'

# The first start: a folder without game files and no folder used last. Ctrl+O asks for the
# game folder.
echo "Charsmith, first start"
mkdir -p "$work/empty" "$work/home"
cp "$charsmith" "$work/empty/"
(cd "$work/empty" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" exec ./charsmith >"$work/first.log" 2>&1) &
pids+=($!)
wait_until 30 window_named "$caption" || { fail "charsmith starts on an empty folder"; exit 1; }
window=$(window_named "$caption")
xdotool windowfocus --sync "$window"
press_key ctrl+o
expect "Ctrl+O asks for the game folder" question_shown "Choose the game folder"
xdotool windowfocus --sync "$(question_window "Choose the game folder")"
press_key Escape
expect "... and Escape closes the dialog" no_question "Choose the game folder"

echo "Namesmith"
start namesmith "Namesmith by Velmar"
expect "the title is the caption alone" titled "Namesmith by Velmar"
drag_from_row_to_row 2 3
expect "a drag from GAME1 to GAME2 opens GAME2" holds GAME2.GAM
click_on EditChar1
press_key ctrl+a
set_clipboard 'Борис'
press_key ctrl+v
click_on Button1
expect "the first name, pasted as Борис, is saved as БОРИС in the game's encoding" \
  bytes_are GAME2.GAM $((64 + 16)) 16 ce4f50c8430000000000000000000000
expect "... and the save closes the file" not_held GAME2.GAM

exit "$failed"
