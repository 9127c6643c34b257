#!/usr/bin/env bash
# The long-text benchmark (not a test): Setup.exe with a pack whose licence
# is one paragraph of SIZE bytes (1 MiB by default), timed to its welcome
# page against the ordinary pack, and the same text set on a plain edit as
# the yardstick; prints the times and the ratio (bench/LongLicence.cpp).
#   bash bench/long-licence.sh [SIZE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
win=build/win32
cmake --build "$win" --target Setup longlicence >/dev/null
[ -f "$win/wineprefix/system.reg" ] || { "$win/wine-run.sh" --start; "$win/wine-run.sh" --stop; }
LEXOVANT_GUI_TIMEOUT=1800 "$win/gui-run.sh" "$win/bench/longlicence.exe" "$root/$win/src/setup/Setup.exe" \
  "$root/resources/packs/English.lng" "$@" | tr -d '\r'
