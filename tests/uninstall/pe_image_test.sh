#!/usr/bin/env bash
# Uninst.exe is a 32-bit Windows GUI program that needs no DLL of the
# compiler's beside it and imports only KnownDLLs: its copy runs from the
# temporary folder, where anyone may have put a DLL of a common name. Its
# manifest asks for the administrator (the registry's machine keys, the
# deletion at the next start) and it carries its version.
# Usage: pe_image_test.sh UNINST.EXE OBJDUMP
set -u
exe=$1 objdump=$2
source "$(dirname "$0")/../support/pe_checks.sh"
check "manifest asks for administrator" 'tr -d "\0" <"$exe" | grep -aq "requestedExecutionLevel level=\"requireAdministrator\""'
version=$(strings -el "$exe")
check "version resource" 'grep -q "^Lexovant Uninstall$" <<<"$version" && grep -q "^Uninst.exe$" <<<"$version"'
[ $failures = 0 ]
