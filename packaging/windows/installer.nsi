; SPDX-License-Identifier: MIT
; The installer: for the user who runs it, without administrator rights,
; into %LOCALAPPDATA%\Programs\Vychislitel, with a Start-menu entry and an
; uninstaller that Settings > Apps lists. makensis gets VERSION, SOURCE (the
; portable folder), ICON and OUTFILE from packaging/windows/dist.cmake.
; A wizard of Windows' own kind (Modern UI) in the user's Windows display
; language: Russian where it is Russian, English elsewhere. /S installs
; silently, and the uninstaller's /S removes silently.
; Neither works on a program that runs: a running program's files cannot be
; replaced or deleted, and an uninstaller that went on would leave them on
; disk, no longer listed anywhere. Both ask the user to close the program
; (with /S: wait for it a while, then end with status 2, having changed
; nothing and said why on standard error).
; The program is 64-bit, and so is its installer: it runs where the program runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define APP "Вычислитель"
!define EXE "vychislitel.exe"
!define PUBLISHER "The Vychislitel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vychislitel"
; Held by the program while its window is open (src/ui/running_mark.h).
!define RUNNING_MARK "Local\Vychislitel.Running"
; How long /S waits for the program to be closed.
!define SILENT_WAIT_SECONDS 10
!define /math SILENT_WAIT_TICKS ${SILENT_WAIT_SECONDS} * 2

Name "${APP}"
Caption "$(Caption)"
UninstallCaption "$(UnCaption)"
BrandingText "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vychislitel"
; An update goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
!macro VERSION_KEYS lang description
  VIAddVersionKey /LANG=${lang} "ProductName" "${APP}"
  VIAddVersionKey /LANG=${lang} "FileDescription" "${description}"
  VIAddVersionKey /LANG=${lang} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${lang} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${lang} "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=${lang} "LegalCopyright" "MIT License"
!macroend

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_SUBTEXT "$(DirSubtitle)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirTop)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE askToCloseProgram
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "$(InstallingSubtitle)"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunProgram)"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "$(UnConfirmTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(UnConfirmSubtitle)"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UnConfirmTop)"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "$(UninstallingSubtitle)"
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(UnFinishTitle)"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "$(UnFinishText)"
!insertmacro MUI_UNPAGE_FINISH

; The first is the one for a display language that has none of its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

!insertmacro VERSION_KEYS ${LANG_ENGLISH} "${APP} Setup"
!insertmacro VERSION_KEYS ${LANG_RUSSIAN} "Установка программы «${APP}»"

; Russian names the program with its generic noun where the name alone
; would need declining: "установка программы «Вычислитель»".
LangString Caption ${LANG_ENGLISH} "${APP} Setup"
LangString Caption ${LANG_RUSSIAN} "Установка программы «${APP}»"
LangString UnCaption ${LANG_ENGLISH} "${APP} Uninstall"
LangString UnCaption ${LANG_RUSSIAN} "Удаление программы «${APP}»"
LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to ${APP} Setup"
LangString WelcomeTitle ${LANG_RUSSIAN} "Вас приветствует мастер установки программы «${APP}»"
LangString WelcomeText ${LANG_ENGLISH} "This will install ${APP} ${VERSION}, a calculator for radio work, for you alone: no administrator rights are needed.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_RUSSIAN} "Программа установит «${APP}» ${VERSION}, калькулятор радиолюбителя, только для вас: права администратора не нужны.$\r$\n$\r$\n$_CLICK"
LangString DirSubtitle ${LANG_ENGLISH} "Choose the folder in which to install ${APP}."
LangString DirSubtitle ${LANG_RUSSIAN} "Выберите папку для установки программы «${APP}»."
LangString DirTop ${LANG_ENGLISH} "Setup will install ${APP} in the following folder. To install in a different folder, click Browse and select another folder. $_CLICK"
LangString DirTop ${LANG_RUSSIAN} "Программа «${APP}» будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите кнопку «Обзор» и выберите папку. $_CLICK"
LangString InstallingSubtitle ${LANG_ENGLISH} "Please wait while ${APP} is being installed."
LangString InstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт копирование файлов программы «${APP}»…"
LangString FinishTitle ${LANG_ENGLISH} "Completing ${APP} Setup"
LangString FinishTitle ${LANG_RUSSIAN} "Завершение работы мастера установки программы «${APP}»"
LangString FinishText ${LANG_ENGLISH} "${APP} has been installed on your computer. It is in the Start menu.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishText ${LANG_RUSSIAN} "Программа «${APP}» установлена на ваш компьютер, она есть в меню «Пуск».$\r$\n$\r$\nНажмите кнопку «Готово» для выхода из программы установки."
LangString RunProgram ${LANG_ENGLISH} "Run ${APP}"
LangString RunProgram ${LANG_RUSSIAN} "Запустить «${APP}»"
LangString UnConfirmTitle ${LANG_ENGLISH} "Uninstall ${APP}"
LangString UnConfirmTitle ${LANG_RUSSIAN} "Удаление программы «${APP}»"
LangString UnConfirmSubtitle ${LANG_ENGLISH} "Remove ${APP} from your computer."
LangString UnConfirmSubtitle ${LANG_RUSSIAN} "Удаление программы «${APP}» с компьютера."
LangString UnConfirmTop ${LANG_ENGLISH} "${APP} will be uninstalled from the following folder. $_CLICK"
LangString UnConfirmTop ${LANG_RUSSIAN} "Программа «${APP}» будет удалена из указанной папки. $_CLICK"
LangString UninstallingSubtitle ${LANG_ENGLISH} "Please wait while ${APP} is being uninstalled."
LangString UninstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт удаление файлов программы «${APP}»…"
LangString UnFinishTitle ${LANG_ENGLISH} "Completing ${APP} Uninstall"
LangString UnFinishTitle ${LANG_RUSSIAN} "Завершение работы мастера удаления программы «${APP}»"
LangString UnFinishText ${LANG_ENGLISH} "${APP} has been uninstalled from your computer.$\r$\n$\r$\nClick Finish to close this wizard."
LangString UnFinishText ${LANG_RUSSIAN} "Программа «${APP}» удалена с вашего компьютера.$\r$\n$\r$\nНажмите кнопку «Готово» для выхода из программы удаления."
LangString CloseProgram ${LANG_ENGLISH} "Close ${APP} and click Retry."
LangString CloseProgram ${LANG_RUSSIAN} "Закройте «${APP}» и нажмите «Повтор»."
LangString StillRunningInstall ${LANG_ENGLISH} "${APP} in $INSTDIR was not closed within ${SILENT_WAIT_SECONDS} seconds: nothing was installed. Close it and run Setup again."
LangString StillRunningInstall ${LANG_RUSSIAN} "«${APP}» в папке $INSTDIR не закрыт за ${SILENT_WAIT_SECONDS} секунд: ничего не установлено. Закройте его и запустите установку снова."
LangString StillRunningUninstall ${LANG_ENGLISH} "${APP} in $INSTDIR was not closed within ${SILENT_WAIT_SECONDS} seconds: nothing was removed. Close it and uninstall again."
LangString StillRunningUninstall ${LANG_RUSSIAN} "«${APP}» в папке $INSTDIR не закрыт за ${SILENT_WAIT_SECONDS} секунд: ничего не удалено. Закройте его и запустите удаление снова."

; The same functions for the installer and, prefixed "un.", the uninstaller.
!macro RUNNING_PROGRAM un
; $R0 is 1 while the program runs: its mark is held, or (a version that
; held none) its file in $INSTDIR cannot be opened for writing.
Function ${un}programRuns
  StrCpy $R0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .R1'
  ${If} $R1 P<> 0
    System::Call 'kernel32::CloseHandle(p R1)'
    StrCpy $R0 1
  ${ElseIf} ${FileExists} "$INSTDIR\${EXE}"
    ClearErrors
    FileOpen $R1 "$INSTDIR\${EXE}" a
    ${If} ${Errors}
      StrCpy $R0 1
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
FunctionEnd

; Asks the user to close the program, Retry or Cancel; with /S waits for it
; to end. $R0 is 0 once it has ended, 1 when it still runs.
Function ${un}waitForProgram
  StrCpy $R2 0
  check:
    Call ${un}programRuns
    StrCmp $R0 0 done
    IfSilent 0 ask
    IntCmp $R2 ${SILENT_WAIT_TICKS} done 0 done
    Sleep 500
    IntOp $R2 $R2 + 1
    Goto check
  ask:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseProgram)" IDRETRY check
  done:
FunctionEnd

; The line on the stack on standard error, for whoever ran /S: as UTF-16
; to a console, whatever its code page, and as UTF-8 to a file or a pipe.
Function ${un}complain
  Exch $R3
  System::Call 'kernel32::GetStdHandle(i -12) p .R4'
  System::Call 'kernel32::GetConsoleMode(p R4, *i .R5) i .R6'
  ${If} $R6 <> 0
    StrLen $R5 "$R3$\r$\n"
    System::Call 'kernel32::WriteConsoleW(p R4, w "$R3$\r$\n", i R5, *i .R6, p 0)'
  ${Else}
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w "$R3$\n", i -1, p 0, i 0, p 0, p 0) i .R5'
    System::Alloc $R5
    Pop $R6
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w "$R3$\n", i -1, p R6, i R5, p 0, p 0)'
    IntOp $R5 $R5 - 1
    System::Call 'kernel32::WriteFile(p R4, p R6, i R5, *i .R5, p 0)'
    System::Free $R6
  ${EndIf}
  Pop $R3
FunctionEnd

; Stops before anything is changed, the program still running: /S ends
; with status 2 and says why; the wizard shows why and stops.
Function ${un}stopForProgram
  Exch $R3
  ${If} ${Silent}
    Push $R3
    Call ${un}complain
    SetErrorLevel 2
    Quit
  ${EndIf}
  DetailPrint $R3
  Pop $R3
  Abort
FunctionEnd
!macroend
!insertmacro RUNNING_PROGRAM ""
!insertmacro RUNNING_PROGRAM "un."

; Leaving the folder page for a folder whose program runs: Cancel stays on
; the page, where the user may pick another folder or leave Setup.
Function askToCloseProgram
  Call waitForProgram
  ${If} $R0 == 1
    Abort
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext current
  ; The wizard asked on the folder page; the program may have been started
  ; since, and /S shows no pages.
  Call waitForProgram
  ${If} $R0 == 1
    Push "$(StillRunningInstall)"
    Call stopForProgram
  ${EndIf}
  SetOutPath "$INSTDIR"
  ; Over an earlier version the files are replaced in place and the entry
  ; below is rewritten: one entry, the new version.
  ; The portable folder's marker stays out: installed, the program keeps its
  ; choices in the registry.
  File /r /x portable "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
  ; Nothing is written outside the folder, the Start menu and the entry;
  ; 1.0.0 kept the folder under this key as well. The key itself holds the
  ; program's remembered choices (Software\vychislitel\vychislitel), which
  ; an update keeps.
  DeleteRegValue HKCU "Software\Vychislitel" "InstallDir"
  DeleteRegKey /ifempty HKCU "Software\Vychislitel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; _?= keeps the uninstaller in its place, so that whoever started it gets
  ; its answer (un.onInit hands the removal on to a copy).
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Settings > Apps shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; A program cannot delete its own file, so NSIS removes from a copy in the
; temporary folder, which the uninstaller started without _?= becomes at
; once; but then its caller learns nothing. Started in its place (_?=, as the
; uninstall entry starts it), it first makes sure the program is closed,
; ending with status 2 otherwise, and then starts itself without _?= to
; remove.
Function un.onInit
  ${If} "$EXEDIR" == "$INSTDIR"
    Call un.waitForProgram
    ${If} $R0 == 1
      Push "$(StillRunningUninstall)"
      Call un.stopForProgram
      Quit
    ${EndIf}
    ${If} ${Silent}
      Exec '"$INSTDIR\uninstall.exe" /S'
    ${Else}
      Exec '"$INSTDIR\uninstall.exe"'
    ${EndIf}
    ; A Quit here would otherwise count as a failure.
    SetErrorLevel 0
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.waitForProgram
  ${If} $R0 == 1
    Push "$(StillRunningUninstall)"
    Call un.stopForProgram
  ${EndIf}
  ; The program first: while anything still holds it, nothing else goes.
  Delete "$INSTDIR\${EXE}"
  ${If} ${FileExists} "$INSTDIR\${EXE}"
    Push "$(StillRunningUninstall)"
    Call un.stopForProgram
  ${EndIf}
  ; Only what the installer put there: a folder the user chose may hold more.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\*.dll"
  ; The uninstaller that started this copy may take a moment to end.
  StrCpy $R2 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    ${OrIf} $R2 >= 20
      ${ExitDo}
    ${EndIf}
    Sleep 250
    IntOp $R2 $R2 + 1
  ${Loop}
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The program's remembered choices go with it.
  DeleteRegKey HKCU "Software\Vychislitel"
SectionEnd
