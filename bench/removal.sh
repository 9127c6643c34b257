#!/usr/bin/env bash
# The removal benchmark (not a test): a previous installation's removal over
# Install.logs of about 10 MB (many entries whose files are gone, one long
# line, long stamp lines), under Wine on the prefix's C: drive, timed
# against reading the same log's bytes. Prints one line per log with the
# times in milliseconds and their ratios to the yardstick.
#   bash bench/removal.sh [MEGABYTES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
win=build/win32
cmake --build "$win" --target removalbench >/dev/null
[ -f "$win/wineprefix/system.reg" ] || { "$win/wine-run.sh" --start; "$win/wine-run.sh" --stop; }
export LEXOVANT_GUI_TIMEOUT=900
# A throwaway copy of the prefix: the Start menu and C: of the tests stay as they are.
"$win/gui-run.sh" "$win/bench/removalbench.exe" 'C:\RemovalBench' "${1:-10}" 2>/dev/null | tr -d '\r'
