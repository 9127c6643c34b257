#!/usr/bin/env bash
# Setup.exe is a 32-bit Windows GUI program that needs no DLL of the
# compiler's beside it, imports only KnownDLLs, runs from swap when started
# from removable or network media, and carries its manifest and version.
# Usage: pe_image_test.sh SETUP.EXE OBJDUMP
set -u
exe=$1 objdump=$2
source "$(dirname "$0")/../support/pe_checks.sh"
characteristics=$((16#$(sed -nE 's/^Characteristics[[:space:]]+0x([0-9a-f]+)/\1/p' <<<"$headers")))
check "runs from swap on removable media" '(( characteristics & 0x400 ))'
check "runs from swap on network media" '(( characteristics & 0x800 ))'
manifest=$(grep -ao '<assembly.*' "$exe" | head -c 4000; tr -d '\0' <"$exe" | grep -ao 'requestedExecutionLevel level="[a-zA-Z]*"')
check "manifest asks for administrator" 'grep -q "level=\"requireAdministrator\"" <<<"$manifest"'
supported=$(tr -d '\0' <"$exe" | grep -ao 'supportedOS Id="[^"]*"' | sort -u | wc -l)
check "manifest names Windows 7 to 11 (4 entries)" '[ "$supported" = 4 ]'
check "manifest binds common controls 6" 'tr -d "\0" <"$exe" | grep -aq "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""'
check "manifest declares DPI awareness" 'tr -d "\0" <"$exe" | grep -aq "<dpiAware[^>]*>true</dpiAware>"'
version=$(strings -el "$exe")
check "version resource" 'grep -q "^Lexovant Setup$" <<<"$version" && grep -q "^1.0.0.0$" <<<"$version" && grep -q "^Setup.exe$" <<<"$version"'
[ $failures = 0 ]
