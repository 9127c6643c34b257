#!/usr/bin/env bash
# The packs that ship with the product load, with no warning, and carry
# the uninstaller's texts; with the
# Windows build (LNGCHECK_BUILD=windows) every text also fits its control.
# Usage: shipped_packs_test.sh PACK-DIR LNGCHECK-COMMAND...
set -u
dir=$1; shift
packs=("$dir"/*.lng)
[ ${#packs[@]} -ge 3 ] || { echo "fewer than three packs in $dir"; exit 1; }
fit=()
[ "${LNGCHECK_BUILD:-}" = windows ] && fit=(--fit)
failures=0
for pack in "${packs[@]}"; do
  out=$("$@" "${fit[@]}" "$pack" 2>&1 | tr -d '\r')
  if [ "$out" = "$pack: ok" ]; then echo "ok   $pack ${fit[*]}"; else echo "FAIL $out"; failures=$((failures + 1)); fi
  # Every pack speaks for the uninstaller too (lngcheck has checked the section).
  grep -q $'^:uninstall\r$' "$pack" || { echo "FAIL $pack: no :uninstall section"; failures=$((failures + 1)); }
  # Every pack fills all forty slots; the shortcut names must be file names.
  dump=$("$@" --dump --raw "$pack" 2>/dev/null | tr -d '\r')
  for slot in 38 39 40; do
    name=$(printf '%s\n' "$dump" | grep "^$slot " | cut -d= -f2-)
    if [ -z "$name" ] || printf '%s' "$name" | grep -q '[\\/:*?"<>|]'; then
      echo "FAIL $pack: slot $slot is no file name: '$name'"; failures=$((failures + 1))
    fi
  done
done
[ $failures = 0 ]
