#!/usr/bin/env bash
# Setup.exe's usage on the console it was started from: /? shows it and ends
# with 0; an unknown argument shows why and the usage, ends with 1 and does
# nothing. With /VERYSILENT no box waits for a click, so this runs unattended.
# Usage: usage_test.sh WINE_RUN SETUP_EXE
set -uo pipefail
wine_run=$1
setup=$2
fail=0

out=$("$wine_run" "$setup" /VERYSILENT /? | tr -d '\r'); rc=$?
[ "$rc" -eq 0 ] || { echo "/? ended with $rc"; fail=1; }
for want in '/SILENT ' '/VERYSILENT ' '/DIR="folder"' '/GROUP="folder"' '/LANG=language' '/LOG="file"' \
            '/SUPPRESSMSGBOXES' 'Exit codes: 0 installed'; do
  grep -qF -- "$want" <<<"$out" || { echo "the usage lacks $want:"; echo "$out"; fail=1; }
done

out=$("$wine_run" "$setup" -verysilent /INSTALLDIR=x | tr -d '\r'); rc=$?
[ "$rc" -eq 1 ] || { echo "an unknown argument ended with $rc"; fail=1; }
[ "$(head -n1 <<<"$out")" = "Unknown argument: /INSTALLDIR=x" ] || { echo "first line: $out"; fail=1; }
grep -qF -- '/LANG=language' <<<"$out" || { echo "no usage after the reason"; fail=1; }
exit $fail
