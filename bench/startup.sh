#!/usr/bin/env bash
# The start-up benchmark (not a test): Setup.exe, with the three packs
# beside it so that it shows its language page, against the bare window
# (bench/BareWindow.cpp, one window created, shown and painted), each
# started RUNS times in turns under Wine, timed from the process's start to
# its first page painted (bench/FirstPaint.cpp). Prints every run, then the
# medians, extremes, the working set at the first page, the median of the
# paired ratios to the bare window and the ratio of the fastest runs.
#   bash bench/startup.sh [RUNS]   (7 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
win=build/win32
cmake --build "$win" --target Setup barewindow firstpaint >/dev/null
[ -f "$win/wineprefix/system.reg" ] || { "$win/wine-run.sh" --start; "$win/wine-run.sh" --stop; }
work=$(mktemp -d "$root/build/startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
winpath() { local p=$1; echo "Z:${p//\//\\}"; }
mkdir -p "$work/setup" "$work/bare"
cp "$win/src/setup/Setup.exe" resources/packs/*.lng "$work/setup/"
cp "$win/bench/barewindow.exe" "$work/bare/"
LEXOVANT_GUI_TIMEOUT=1800 "$win/gui-run.sh" "$win/bench/firstpaint.exe" "${1:-7}" \
  "$(winpath "$work/bare/barewindow.exe")" "$(winpath "$work/setup/Setup.exe")" | tr -d '\r'
