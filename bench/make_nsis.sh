#!/usr/bin/env bash
# Builds the peer installer of a benchmark payload with Debian's makensis:
# every file of PAYLOAD_DIR stored as it is (no compression), installed into
# the folder given by /D= (installer.exe /S /D=C:\path runs it silently).
#   make_nsis.sh PAYLOAD_DIR OUT_EXE crc|nocrc
# crc keeps the installer's own check of its data, which reads the whole
# installer before it writes anything; nocrc turns it off, so that it checks
# nothing, as a copy would not.
set -euo pipefail
payload=$1 out=$2 check=$3
case $check in
  crc) crc=on ;;
  nocrc) crc=off ;;
  *) echo "usage: make_nsis.sh PAYLOAD_DIR OUT_EXE crc|nocrc" >&2; exit 2 ;;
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
makensis -V1 "$script" >/dev/null
