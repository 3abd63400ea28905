#!/usr/bin/env bash
# The Debian package as a player gets it: installed with apt-get, both programs started
# from the system's path on a demo folder under Xvfb, --version and --help, the guide's
# command-line examples run with the installed gamesmith, then removed.
#   package_check.sh PACKAGE.deb MAKE_DEMO_FOLDER LAYOUT TEST_HELPER (tools/layout: where the list's
#   rows lie; the test helper: whether a file is held)
set -uo pipefail
deb=$(realpath "$1") make_demo_folder=$2 layout=$3
export SMITH_TEST_HELPER=$4
version=$(dpkg-deb -f "$deb" Version)
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo -n true 2>/dev/null; then
    echo "Skipped the installed-package check: installing a package needs root or sudo."
    exit 0
  fi
  sudo=(sudo -n)
fi
failed=0
check() { # what, condition...
  local what=$1
  shift
  if "$@"; then echo "ok     $what"; else echo "FAILED $what"; failed=1; fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"; "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q charsmith </dev/null >/dev/null 2>&1' EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" </dev/null >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "FAILED the package installs"; exit 1; }
check "the package installs charsmith and namesmith on the path" [ "$(command -v charsmith)" = /usr/bin/charsmith ]
check "... and namesmith" [ "$(command -v namesmith)" = /usr/bin/namesmith ]
check "charsmith --version" [ "$(charsmith --version 2>/dev/null)" = "Charsmith $version" ]
check "namesmith --help names the argument" grep -q 'GAME_FOLDER | GAME_FILE' <<<"$(namesmith --help 2>/dev/null)"
check "the manual page is there" [ -e /usr/share/man/man1/charsmith.1.gz ]
check "gamesmith is on the path with its manual page" [ "$(command -v gamesmith)" = /usr/bin/gamesmith -a -e /usr/share/man/man1/gamesmith.1.gz ]
check "gamesmith --version" [ "$(gamesmith --version)" = "gamesmith $version" ]
check "... loads no Qt Gui; its portrait program lies in /usr/libexec/gamesmith" \
  eval '! ldd /usr/bin/gamesmith | grep -q libQt6Gui && [ -x /usr/libexec/gamesmith/gamesmith-portrait ]'
# The guide the package installs: its command-line examples, with the installed program.
bash "$(dirname "$(realpath "$0")")/guide_examples.sh" /usr/bin/gamesmith "$make_demo_folder" \
  /usr/share/doc/charsmith/docs/guide.md || failed=1

"$make_demo_folder" "$work/demo" >/dev/null
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
cat >"$work/start.sh" <<'INNER'
# Each program started by name on a game file of the demo folder must list that folder and
# open the file: the file is then held against other openers. Conditions are waited for.
source "$2"
version=$3 rows=$4
wait_held() { for _ in $(seq 300); do held "$1" && return 0; sleep 0.1; done; return 1; }
status=0
for program in charsmith namesmith; do
  file=$1/GAME2.GAM
  "$program" "$file" >/dev/null 2>&1 & pid=$!
  if wait_held "$file"; then echo "ok     $program opens GAME2.GAM named on its command line"; else echo "FAILED $program opens GAME2.GAM named on its command line"; status=1; fi
  kill "$pid"; wait "$pid" 2>/dev/null
done
# Started on the folder itself, a program lists it: a click on its third entry (GAME1.GAM,
# after PARTY/ALRIK.CHR and mirra.chr) opens that file.
for program in charsmith namesmith; do
  title=$([ "$program" = charsmith ] && echo "Charsmith by Velmar v.$version" || echo 'Namesmith by Velmar')
  "$program" "$1" >/dev/null 2>&1 & pid=$!
  window=
  for _ in $(seq 300); do window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1); [ -n "$window" ] && break; sleep 0.1; done
  # Row 2 of the list, where the window's own layout puts it.
  [ -n "$window" ] && xdotool mousemove --window "$window" $(awk '$1 == "ROW2" { print $2, $3 }' "$rows.$program") click 1
  if [ -n "$window" ] && wait_held "$1/GAME1.GAM"; then echo "ok     $program lists the folder named on its command line"; else echo "FAILED $program lists the folder named on its command line"; status=1; fi
  kill "$pid"; wait "$pid" 2>/dev/null
done
exit $status
INNER
for program in charsmith namesmith; do "$layout" "$program" >"$work/rows.$program"; done
# Without -noreset the server resets when its last client leaves, and a program that connects
# in that moment cannot start.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$work/start.sh" "$work/demo" "$(dirname "$(realpath "$0")")/lock_probe.sh" "$version" "$work/rows" ||
  failed=1
check "the folder named last is remembered for both programs" grep -q "$work/demo/" "$work/config/smith/smith.conf"
exit "$failed"
