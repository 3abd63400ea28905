#!/usr/bin/env bash
# The Windows installer as a player runs it, under Wine: installed silently, both programs
# are in bin\ with Start-menu entries; each installed program, started on the demo folder
# named by its Windows path and then by its Unix path, lists it and holds a clicked file
# (tests/windows_window_check.sh); gamesmith shows, sets and compares a saved game; the
# uninstaller then removes the programs and entries. Then installs without /D, for the user
# alone and for all users, each where Windows keeps such programs, and bin put on PATH.
#   windows_installer_check.sh INSTALLER.exe HELPER.exe DEMO_FOLDER ROWS SCREEN_CHECK (see windows_window_check.sh)
set -uo pipefail
installer=$1 helper=$2 demo=$3 rows=$4 screen_check=$5
version=$(basename "$installer" | sed -n 's/^Charsmith-\(.*\)-win64\.exe$/\1/p')
here=$(dirname "$(realpath "$0")")
failed=0
check() { # what, condition...
  local what=$1
  shift
  if "$@"; then echo "ok     $what"; else echo "FAILED $what"; failed=1; fi
}
target='C:\Charsmith-check'
installed=$(winepath -u "$target")
menu_entries() { find "$WINEPREFIX/drive_c" -iname 'Charsmith.lnk' -o -iname 'Namesmith.lnk' 2>/dev/null | wc -l; }

rm -rf "$installed"
wine "$installer" /S "/D=$target" >/dev/null 2>&1
check "the installer puts both programs into bin" [ -f "$installed/bin/charsmith.exe" -a -f "$installed/bin/namesmith.exe" ]
check "... with Qt's licences and the notice about it" [ -f "$installed/QT-NOTICE.txt" -a -f "$installed/qt-licences/LGPL-3.0-only.txt" ]
check "... and Start-menu entries for both" [ "$(menu_entries)" -ge 2 ]
check "... and gamesmith beside them" [ -f "$installed/bin/gamesmith.exe" ]
gamesmith() { wine "$installed/bin/gamesmith.exe" "$@" 2>&1 | tr -d '\r'; }
check "gamesmith --version" [ "$(gamesmith --version)" = "gamesmith $version" ]
copy=$(mktemp -d)
cp "$demo/GAME1.GAM" "$copy/"
check "gamesmith shows a saved game" grep -q '^GAME1.GAM: saved game, first record at byte 64, 7 characters$' \
  <<<"$(gamesmith show "$(winepath -w "$copy/GAME1.GAM")")"
gamesmith set "$(winepath -w "$copy/GAME1.GAM")" --slot 1 --value CR1=7 >/dev/null
check "gamesmith sets a value, with a backup copy the diff compares" grep -q '^  CR: 255 188 -> 7 188$' \
  <<<"$(gamesmith diff "$(winepath -w "$(ls "$copy"/backups/*.bak)")" "$(winepath -w "$copy/GAME1.GAM")")"
rm -rf "$copy"
shot=$(mktemp --suffix .png)
bash "$here/windows_window_check.sh" "$installed/bin/charsmith.exe" "$installed/bin/namesmith.exe" "$helper" \
  "$demo" "$shot" "$version" "$rows" "$screen_check" | sed 's/^/(a Windows path) /' || failed=1
bash "$here/windows_window_check.sh" "$installed/bin/charsmith.exe" "$installed/bin/namesmith.exe" "$helper" \
  "$demo" "$shot" "$version" "$rows" "$screen_check" "$demo" | sed 's/^/(a Unix path) /' || failed=1
rm -f "$shot"
wine "$target\\Uninstall.exe" /S "_?=$target" >/dev/null 2>&1
wineserver -w 2>/dev/null
check "the uninstaller removes the programs" [ ! -e "$installed/bin/charsmith.exe" -a ! -e "$installed/bin/namesmith.exe" -a ! -e "$installed/bin/gamesmith.exe" ]
check "... and the Start-menu entries" [ "$(menu_entries)" -eq 0 ]
rm -rf "$installed"

# Where a player's install goes without /D: for the user alone (/CurrentUser, or run without
# administrator rights) into %LOCALAPPDATA%\Programs, listed under the user's Apps; with
# administrator rights (Wine's user has them) into Program Files for all users.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Charsmith'
listed() { wine reg query "$1\\$uninstall_key" /v UninstallString >/dev/null 2>&1; }
not() { ! "$@"; }
where_installed() { # for whom, installer arguments...
  local whom=$1 folder
  shift
  case "$whom" in
  "the user") folder="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Charsmith" ;;
  *) folder="$(wine cmd /c echo %ProgramW6432% 2>/dev/null | tr -d '\r')\\Charsmith" ;;
  esac
  local hive=$([ "$whom" = "the user" ] && echo HKCU || echo HKLM)
  local unix
  unix=$(winepath -u "$folder" 2>/dev/null)
  wine "$installer" /S "$@" >/dev/null 2>&1
  wineserver -w 2>/dev/null
  check "installed for $whom ($*) into $folder" [ -f "$unix/bin/charsmith.exe" -a -f "$unix/bin/gamesmith.exe" ]
  check "... listed under $hive's Apps with its uninstaller" listed "$hive"
  wine "$folder\\Uninstall.exe" /S "_?=$folder" >/dev/null 2>&1
  wineserver -w 2>/dev/null
  check "... and uninstalled with its entries" [ ! -e "$unix/bin/charsmith.exe" -a "$(menu_entries)" -eq 0 ]
  check "... and no longer listed" not listed "$hive"
  rm -rf "$unix"
}
where_installed "the user" /CurrentUser
where_installed "all users"

# The offer to put bin on PATH: off by default; /AddToPath puts it on the PATH of the
# install's own scope, the uninstaller takes that one entry off; a PATH longer than the
# installer's strings hold (1,023 characters) is never written, the install goes on.
user_environment='HKCU\Environment'
all_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
path_of() { wine reg query "$1" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]*SZ *//p'; }
set_path() { wine reg add "$1" /v Path /t REG_EXPAND_SZ /d "$2" /f >/dev/null 2>&1; }
user_folder="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Charsmith"
all_folder="$(wine cmd /c echo %ProgramW6432% 2>/dev/null | tr -d '\r')\\Charsmith"
path_case() { # what, environment, folder, PATH before, PATH after install, installer arguments...
  local what=$1 environment=$2 folder=$3 before=$4 expected=$5
  shift 5
  set_path "$environment" "$before"
  wine "$installer" /S "$@" >/dev/null 2>&1
  wineserver -w 2>/dev/null
  check "PATH $what: after the install" [ "$(path_of "$environment")" = "$expected" ]
  check "... the programs installed" [ -f "$(winepath -u "$folder")/bin/gamesmith.exe" ]
  wine "$folder\\Uninstall.exe" /S "_?=$folder" >/dev/null 2>&1
  wineserver -w 2>/dev/null
  check "... after the uninstall, as before" [ "$(path_of "$environment")" = "$before" ]
  rm -rf "$(winepath -u "$folder")"
}
user_path=$(path_of "$user_environment")
all_path=$(path_of "$all_environment")
theirs='C:\Tools;%USERPROFILE%\bin'
long=$(printf 'C:\\Tools\\%04d;' $(seq 1 110))
near=$(printf 'C:\\Tools\\%04d;' $(seq 1 70))
path_case "unchanged without /AddToPath" "$user_environment" "$user_folder" "$theirs" "$theirs" /CurrentUser
path_case "with /AddToPath, for the user" "$user_environment" "$user_folder" "$theirs" "$theirs;$user_folder\\bin" \
  /CurrentUser /AddToPath
path_case "with /AddToPath, for the user, after a separator" "$user_environment" "$user_folder" "$theirs;" \
  "$theirs;$user_folder\\bin;" /CurrentUser /AddToPath
path_case "of ${#long} characters left as it is" "$user_environment" "$user_folder" "$long" "$long" /CurrentUser /AddToPath
path_case "of ${#near} characters that the entry would make too long left as it is" "$user_environment" "$user_folder" \
  "$near" "$near" /CurrentUser /AddToPath
path_case "with /AddToPath, for all users" "$all_environment" "$all_folder" "$all_path" "$all_path;$all_folder\\bin" /AddToPath
set_path "$user_environment" "$user_path"
[ -n "$user_path" ] || wine reg delete "$user_environment" /v Path /f >/dev/null 2>&1
exit "$failed"
