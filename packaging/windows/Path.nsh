; Putting the installed bin folder (with gamesmith.exe) on PATH, for the current user or for
; all users, and taking it off again at the uninstall. The installer's strings hold at most
; NSIS_MAX_STRLEN - 1 characters: a PATH that is longer, or that would become longer, is
; never written (it would be cut); it is left as it is and the player is told to add the
; folder himself. Only the one entry added is ever removed.

!define SMITH_USER_ENVIRONMENT 'HKCU "Environment"'
!define SMITH_ALL_ENVIRONMENT 'HKLM "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"'
; The longest PATH handled with room for the separators put around it while it is searched.
!define /math SMITH_LONGEST_PATH ${NSIS_MAX_STRLEN} - 4

!macro SMITH_PATH_FUNCTIONS UN
; Reads the PATH of the environment $ADD_TO_PATH_ALL_USERS chooses into $1. $2 is "ok"
; when it was read or is absent (then $1 is empty), "long" when it is there but cannot be
; held whole (longer than the installer's strings, or not text).
Function ${UN}smith_ReadPath
  Push $3
  Push $4
  ClearErrors
  StrCmp $ADD_TO_PATH_ALL_USERS "1" 0 read_user
    ReadRegStr $1 ${SMITH_ALL_ENVIRONMENT} "Path"
    Goto read
  read_user:
    ReadRegStr $1 ${SMITH_USER_ENVIRONMENT} "Path"
  read:
  StrCpy $2 "ok"
  IfErrors 0 length
  ; The read fails alike for a value that is absent and one that is too long: look for it.
  StrCpy $1 ""
  StrCpy $3 0
  next_value:
    StrCmp $ADD_TO_PATH_ALL_USERS "1" 0 enum_user
      EnumRegValue $4 ${SMITH_ALL_ENVIRONMENT} $3
      Goto enumerated
    enum_user:
      EnumRegValue $4 ${SMITH_USER_ENVIRONMENT} $3
    enumerated:
    StrCmp $4 "" done
    StrCmp $4 "Path" 0 +3 ; (StrCmp ignores case)
      StrCpy $2 "long"
      Goto done
    IntOp $3 $3 + 1
    Goto next_value
  length:
  StrLen $3 $1
  IntCmp $3 ${SMITH_LONGEST_PATH} done done
    StrCpy $2 "long"
  done:
  Pop $4
  Pop $3
FunctionEnd

; Writes $1 as the PATH of the chosen environment and tells running programs.
Function ${UN}smith_WritePath
  ClearErrors
  StrCmp $ADD_TO_PATH_ALL_USERS "1" 0 write_user
    WriteRegExpandStr ${SMITH_ALL_ENVIRONMENT} "Path" $1
    Goto written
  write_user:
    WriteRegExpandStr ${SMITH_USER_ENVIRONMENT} "Path" $1
  written:
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "PATH could not be changed (no right to write it)." /SD IDOK
    Return
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd
!macroend
!insertmacro SMITH_PATH_FUNCTIONS ""
!insertmacro SMITH_PATH_FUNCTIONS "un."

; Adds the folder on the top of the stack to the end of PATH, unless it is there already.
Function smith_AddToPath
  Exch $0
  Push $1
  Push $2
  Call smith_ReadPath
  StrCmp $2 "long" too_long
  Push ";$1;"
  Push ";$0;"
  Call StrStr
  Pop $2
  StrCmp $2 "" 0 done ; there already
  StrCmp $1 "" 0 +3
    StrCpy $1 $0
    Goto write
  StrCpy $2 $1 1 -1
  StrCmp $2 ";" 0 +3 ; a PATH that ends in a separator keeps one at its end
    StrCpy $1 "$1$0;"
    Goto checked
  StrCpy $1 "$1;$0"
  checked:
  StrLen $2 $1
  IntCmp $2 ${SMITH_LONGEST_PATH} write write too_long
  write:
    Call smith_WritePath
    DetailPrint "Added to PATH: $0"
    Goto done
  too_long:
    MessageBox MB_OK|MB_ICONINFORMATION "PATH is too long for the installer to change safely, so it was left as it is. To run gamesmith from any command prompt, add this folder to PATH yourself:$\r$\n$0" /SD IDOK
  done:
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Removes the one entry that is the folder on the top of the stack from PATH.
Function un.smith_RemoveFromPath
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  Call un.smith_ReadPath
  StrCmp $2 "ok" 0 done
  StrCpy $1 ";$1;"
  Push $1
  Push ";$0;"
  Call un.StrStr
  Pop $2 ; from the entry to the end
  StrCmp $2 "" done
  StrLen $3 $2
  StrCpy $4 $1 -$3 ; before the entry
  StrLen $3 ";$0"
  StrCpy $2 $2 "" $3 ; after it, from its separator on
  StrCpy $1 "$4$2"
  StrCpy $1 $1 "" 1 ; the separators put around it
  StrCpy $1 $1 -1
  Call un.smith_WritePath
  done:
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
