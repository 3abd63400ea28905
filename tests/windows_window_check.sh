#!/usr/bin/env bash
# The Windows programs as a player starts them, under Wine on a virtual X server: each
# program started on the demo folder shows its window and lists the folder; a click on a
# game file (Charsmith GAME1.GAM, Namesmith GAME2.GAM) opens it, and it is then held (a
# second opener is refused). A screenshot of both windows after their clicks is written to
# SCREENSHOT (PNG), and Charsmith's part of it is read: every value edit must show its
# digits whole (SCREEN_CHECK, tools/screen_check, with its runner: "wine screen_check.exe").
#   windows_window_check.sh CHARSMITH.exe NAMESMITH.exe HELPER.exe DEMO_FOLDER SCREENSHOT VERSION ROWS SCREEN_CHECK [FOLDER_ARGUMENT]
# SMITH_SCALE (1 by default) is the scale the Wine prefix gives the windows (its LogPixels
# over 96), which the clicks and the screen check follow.
# ROWS names the files ROWS.charsmith and ROWS.namesmith that tools/layout wrote: where each
# window's controls and list rows lie.
# FOLDER_ARGUMENT is how the folder is named on the command line (default: its Windows path).
set -uo pipefail
charsmith=$1 namesmith=$2 helper=$3 demo=$4 screenshot=$5 version=$6 rows=$7 screen_check=$8 folder_argument=${9:-}
scale=${SMITH_SCALE:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
charsmith=$1 namesmith=$2 helper=$3 demo=$4 folder_argument=${5:-$(winepath -w "$4")} fbdir=$6 version=$7 rows=$8 scale=$9 screen_check=${10}
device() { awk -v s="$scale" '{ for (i = 1; i <= NF; ++i) printf "%d ", $i * s + 0.5; print "" }'; }
held() { wine "$helper" open "$(winepath -w "$1")" 2>/dev/null | grep -q 'in use by another program'; }
wait_held() { for _ in $(seq 180); do held "$1" && return 0; sleep 1; done; return 1; }
status=0
x=0
pids=()
for program in charsmith namesmith; do
  title=$([ "$program" = charsmith ] && echo "Charsmith by Velmar v.$version" || echo 'Namesmith by Velmar')
  # The list: PARTY\ALRIK.CHR, mirra.chr, GAME1.GAM, GAME2.GAM.
  entry=$([ "$program" = charsmith ] && echo 2 || echo 3)
  file=$demo/GAME$((entry - 1)).GAM
  wine "${!program}" "$folder_argument" >/dev/null 2>&1 & pids+=($!)
  window=
  for _ in $(seq 180); do window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1); [ -n "$window" ] && break; sleep 1; done
  if [ -z "$window" ]; then echo "FAILED $program shows its window"; status=1; continue; fi
  echo "ok     $program shows its window"
  xdotool windowmove "$window" "$x" 0
  # Where the window's client area lies on the screen, for the screen check.
  [ "$program" = charsmith ] && xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XY]=//p' | tr '\n' ' ' >"$fbdir/origin"
  x=$((x + $(echo 640 | device)))
  # Entry `entry` of the list, 20 design units high from 1 unit down; a unit is 2/3 pixel.
  xdotool mousemove --window "$window" $(awk -v row="ROW$entry" '$1 == row { print $2, $3 }' "$rows.$program" | device) click 1
  if wait_held "$file"; then echo "ok     $program opens and holds the clicked $(basename "$file")"; else echo "FAILED $program opens and holds the clicked $(basename "$file")"; status=1; fi
done
# The screen read as the player reads it, until Charsmith's value edits show their digits
# (the frame after the click may still be on its way).
read_screen() {
  cp "$fbdir/Xvfb_screen0" "$fbdir/screen.xwd" &&
    xwdtopnm <"$fbdir/screen.xwd" 2>/dev/null | pnmtopng >"$fbdir/screen.png" 2>/dev/null &&
    $screen_check "$(winepath -w "$fbdir/screen.png")" $(cat "$fbdir/origin") "$scale" >"$fbdir/screen.txt" 2>/dev/null
}
shown=0
if [ -s "$fbdir/origin" ]; then
  for _ in $(seq 60); do read_screen && { shown=1; break; }; sleep 1; done
fi
if [ "$shown" = 1 ]; then
  echo "ok     charsmith's value edits show their digits whole at $scale ($(grep -c '^ok' "$fbdir/screen.txt") of 32)"
else
  echo "FAILED charsmith's value edits show their digits whole at $scale:"
  grep -v '^ok' "$fbdir/screen.txt" 2>/dev/null | head -8
  status=1
fi
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
wineserver -k 2>/dev/null
exit $status
INNER
mkdir -p "$work/fb"
# A Wine session begun without a display (by winepath, say) never shows a window on the
# display given later: the programs start in a session of their own, on the X server.
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
xvfb-run -a -s "-screen 0 2600x820x24 -noreset -fbdir $work/fb" \
  bash "$work/inner.sh" "$charsmith" "$namesmith" "$helper" "$demo" "$folder_argument" "$work/fb" "$version" "$rows" \
  "$scale" "$screen_check"
status=$?
[ -f "$work/fb/screen.png" ] && cp "$work/fb/screen.png" "$screenshot"
exit $status
