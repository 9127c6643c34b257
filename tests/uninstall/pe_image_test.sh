#!/usr/bin/env bash
# Uninst.exe is a 32-bit Windows GUI program that needs no DLL of the
# compiler's beside it and imports only KnownDLLs: its copy runs from the
# temporary folder, where anyone may have put a DLL of a common name. Its
# manifest asks for the administrator (the registry's machine keys, the
# deletion at the next start) and it carries its version.
# Usage: pe_image_test.sh UNINST.EXE OBJDUMP
set -u
exe=$1 objdump=$2
headers=$("$objdump" -p "$exe") || exit 1
failures=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi; }
check "PE32 for i386" 'grep -q "file format pei-i386" <<<"$headers"'
check "GUI subsystem" 'grep -Eq "^Subsystem[[:space:]]+00000002" <<<"$headers"'
dlls=$(grep -i 'DLL Name:' <<<"$headers" | awk '{print tolower($3)}' | sort -u)
echo "imports: $(echo $dlls)"
known="advapi32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll ole32.dll"
check "only KnownDLLs imported, and not shell32" 'for d in $dlls; do [[ " $known " == *" $d "* ]] || exit 1; done'
check "manifest asks for administrator" 'tr -d "\0" <"$exe" | grep -aq "requestedExecutionLevel level=\"requireAdministrator\""'
version=$(strings -el "$exe")
check "version resource" 'grep -q "^Lexovant Uninstall$" <<<"$version" && grep -q "^Uninst.exe$" <<<"$version"'
[ $failures = 0 ]
