#!/usr/bin/env bash
# Wine's menu builder stays off in our prefixes: a Start-menu shortcut made
# under Wine, as the installation makes them, leaves no menu entry and no
# desktop file in the user's home. The probe runs through each of the two
# scripts that run Wine for the tests, with HOME and the XDG folders
# pointed at a scratch folder, which must stay empty of them.
# Usage: host_untouched_test.sh WINE_RUN GUI_RUN MENULINKPROBE.EXE
set -u
probe=$3
failures=0
for run in "$1" "$2"; do
  home=$(mktemp -d)
  HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config "$run" "$probe"
  status=$?
  found=$(find "$home" \( -name '*.desktop' -o -name '*.menu' -o -name '*.directory' \) -print)
  rm -rf "$home"
  if [ $status != 0 ]; then
    echo "FAIL $(basename "$run"): the probe ended with status $status"; failures=$((failures + 1))
  elif [ -n "$found" ]; then
    echo "FAIL $(basename "$run"): written into the home:"; echo "$found"; failures=$((failures + 1))
  else
    echo "ok   $(basename "$run"): nothing written into the home"
  fi
done
[ $failures = 0 ]
