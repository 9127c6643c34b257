#!/usr/bin/env bash
# The extraction benchmark (not a test). For each payload it builds the
# medium with mkvolumes (with its checksum list, which every reader checks
# the volumes against) and the peer installers with makensis, then times
# under Wine, in turns (bench/turns.sh):
#   setup      Setup.exe /VERYSILENT, the whole process
#   dialog     the progress dialog's extraction (ExtractHost, the dialog
#              timed from inside; the whole process too)
#   copy       CopyFileA of every payload file (plainwrite, timed inside)
#   write      CreateFileA + WriteFile + CloseHandle from memory (the same)
#   nsis       the NSIS installer of the same files, stored, its CRC check on
#   nsisnocrc  the same with CRCCheck off
#   nsissame   the same also making the shortcuts, registry values and file
#              type that Setup makes (make_nsis.sh same)
#   unchecked  the dialog on the volumes without their checksum list (only
#              with --unchecked: what checking the volumes costs)
# and prints per contender the median, minimum and maximum, the medians of
# the paired ratios (the two runs of one turn), and the dialog's longest
# synchronised step, step count and peak working set. The times of every
# run are kept in build/bench-times/times-KIND.txt.
#   bash bench/run.sh [--turns N] [--load N] [--unchecked] [large|small ...]
# --turns: runs of each contender (5 by default, at least 5 for figures to
# quote); --load N: N busy loops run beside the benchmark, for the figures
# of a loaded machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
turns=5 load=0 unchecked=0
while [ $# -gt 0 ]; do
  case $1 in
    --turns) turns=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --unchecked) unchecked=1; shift ;;
    *) break ;;
  esac
done
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(large small)

bash scripts/build.sh win32 >/dev/null
win=$root/build/win32
mkvolumes=$win/tools/mkvolumes/mkvolumes.exe
export BENCH_HOST=$win/tests/extract/ExtractHost.exe BENCH_PLAIN=$win/bench/plainwrite.exe \
  BENCH_PACK=$root/resources/packs/English.lng
# The base prefix that gui-run.sh copies: made by the Wine fixture.
[ -f "$win/wineprefix/system.reg" ] || { "$win/wine-run.sh" --start; "$win/wine-run.sh" --stop; }

work=$(mktemp -d "$root/build/bench.XXXXXX")
loads=()
cleanup() {
  for pid in "${loads[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
winpath() { local p=$1; echo "Z:${p//\//\\}"; }

for kind in "${cases[@]}"; do
  payload=$work/payload-$kind medium=$work/medium-$kind
  bash bench/make_payload.sh "$kind" "$payload"
  bytes=$(find "$payload" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
  files=$(find "$payload" -type f | wc -l)
  case $kind in
    large) volumes=4 ;;
    small) volumes=3 ;;
  esac
  # Headers cost the name plus five bytes a file; a little under a third
  # (or quarter) of the whole per volume gives exactly that many volumes.
  size=$(( (bytes + files * 40) * 10 / (volumes * 10 - 1) ))
  mkdir -p "$medium"
  "$win/wine-run.sh" "$mkvolumes" --volume-size "$size" "$(winpath "$payload")" "$(winpath "$medium")" >/dev/null
  [ -f "$medium/Setup.xxh128" ] || { echo "run.sh: the medium has no checksum list" >&2; exit 1; }
  if [ $unchecked = 1 ]; then
    mkdir "$medium-unchecked"
    cp -l "$medium"/Setup.d* "$medium-unchecked/"
  fi
  cp "$win/src/setup/Setup.exe" "$BENCH_PACK" "$medium/"
  bash bench/make_nsis.sh "$payload" "$work/nsis-$kind-crc.exe" crc
  bash bench/make_nsis.sh "$payload" "$work/nsis-$kind-nocrc.exe" nocrc
  bash bench/make_nsis.sh "$payload" "$work/nsis-$kind-same.exe" same
  echo "$kind: $files files, $bytes bytes, $(ls "$medium" | grep -c '^Setup\.d') volumes" >"$work/head-$kind.txt"
done

for _ in $(seq 1 "$load"); do
  sh -c 'while :; do :; done' &
  loads+=($!)
done
# Run from copies: bash reads a script as it goes, and the benchmark takes
# long enough for its files to be edited meanwhile.
cp bench/turns.sh bench/report.awk "$work/"
LEXOVANT_GUI_TIMEOUT=36000 "$win/gui-run.sh" --host bash "$work/turns.sh" "$work" "$turns" "${cases[@]}"

# The times of every run stay for a closer look.
mkdir -p build/bench-times
for kind in "${cases[@]}"; do
  cp "$work/times-$kind.txt" build/bench-times/
  cat "$work/head-$kind.txt"
  echo "  $turns turns, each contender once per turn in rotated order; sync before every run; load $load"
  awk -f "$work/report.awk" "$work/times-$kind.txt"
done
