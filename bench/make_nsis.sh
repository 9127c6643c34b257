#!/usr/bin/env bash
# Builds the peer installer of a benchmark payload with Debian's makensis:
# every file of PAYLOAD_DIR stored as it is (no compression), installed into
# the folder given by /D= (installer.exe /S /D=C:\path runs it silently).
#   make_nsis.sh PAYLOAD_DIR OUT_EXE crc|nocrc|same
# crc keeps the installer's own check of its data, which reads the whole
# installer before it writes anything; nocrc turns it off, so that it checks
# nothing, as a copy would not. same is nocrc doing the rest of what Setup's
# installation does as well: three shortcuts in a Start-menu folder, the
# settings and the uninstall entry with as many values, a file type, the
# shell told of it (under names of its own, so that Setup never takes them
# for a previous installation).
set -euo pipefail
payload=$1 out=$2 check=$3
case $check in
  crc) crc=on ;;
  nocrc|same) crc=off ;;
  *) echo "usage: make_nsis.sh PAYLOAD_DIR OUT_EXE crc|nocrc|same" >&2; exit 2 ;;
esac
command -v makensis >/dev/null || { echo "make_nsis.sh: no makensis (bash scripts/setup.sh installs nsis)" >&2; exit 1; }
payload=$(cd "$payload" && pwd)
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
script=$(mktemp --suffix=.nsi)
trap 'rm -f "$script"' EXIT
cat >"$script" <<NSI
Name "Bench"
OutFile "$out"
RequestExecutionLevel user
SetCompress off
CRCCheck $crc
InstallDir "C:\\BenchNsis"
Section
  SetOutPath "\$INSTDIR"
  File /r "$payload/*"
SectionEnd
NSI
if [ "$check" = same ]; then
  uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall\BenchNsis'
  cat >>"$script" <<NSI
Section
  CreateDirectory "\$SMPROGRAMS\BenchNsis"
  CreateShortcut "\$SMPROGRAMS\BenchNsis\Lexovant.lnk" "\$INSTDIR\Lexovant.exe"
  CreateShortcut "\$SMPROGRAMS\BenchNsis\Read me.lnk" "\$INSTDIR\Readme.txt"
  CreateShortcut "\$SMPROGRAMS\BenchNsis\Uninstall Lexovant.lnk" "\$INSTDIR\Uninst.exe"
  WriteRegStr HKLM "Software\BenchNsis" "Language" "English"
  WriteRegStr HKLM "$uninstall" "DisplayName" "Lexovant"
  WriteRegStr HKLM "$uninstall" "UninstallString" "\$INSTDIR\Uninst.exe"
  WriteRegStr HKLM "$uninstall" "DisplayIcon" "\$INSTDIR\Lexovant.exe,0"
  WriteRegStr HKLM "$uninstall" "DisplayVersion" "1.0"
  WriteRegStr HKLM "$uninstall" "Publisher" "Lexovant"
  WriteRegStr HKLM "$uninstall" "InstallLocation" "\$INSTDIR"
  WriteRegStr HKLM "$uninstall" "QuietUninstallString" "\$INSTDIR\Uninst.exe /SILENT"
  WriteRegDWORD HKLM "$uninstall" "EstimatedSize" 262144
  WriteRegDWORD HKLM "$uninstall" "NoModify" 1
  WriteRegDWORD HKLM "$uninstall" "NoRepair" 1
  WriteRegStr HKCR ".wdb" "" "BenchNsis.Wordlist"
  WriteRegStr HKCR "BenchNsis.Wordlist" "" "Lexovant word list"
  WriteRegStr HKCR "BenchNsis.Wordlist\DefaultIcon" "" "\$INSTDIR\Lexovant.exe,1"
  WriteRegStr HKCR "BenchNsis.Wordlist\Shell" "" "open"
  WriteRegStr HKCR "BenchNsis.Wordlist\Shell\open\command" "" '"\$INSTDIR\Lexovant.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0x1000, p 0, p 0)'
SectionEnd
NSI
fi
makensis -V1 "$script" >/dev/null
