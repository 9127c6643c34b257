#!/usr/bin/env bash
# The memory benchmark (not a test): the peak working set of a whole
# Setup.exe /SILENT (with its progress dialog) and /VERYSILENT installing the
# benchmark's payloads (make_payload.sh,
# with the medium's checksum list, onto the prefix's C: drive), against the
# working set of the bare window at its first page (bench/BareWindow.cpp),
# under Wine. Prints both and the difference in MiB per payload, for the
# whole run and for the extraction alone (the largest working set between
# the run log's "Extracting into" and "Copying the language packs", from
# peakmemory's samples): the same difference for both payloads means the
# memory is flat in the payload.
#   bash bench/memory.sh [large|small ...]   (both by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
win=build/win32
cmake --build "$win" --target Setup barewindow firstpaint peakmemory mkvolumes >/dev/null
[ -f "$win/wineprefix/system.reg" ] || { "$win/wine-run.sh" --start; "$win/wine-run.sh" --stop; }
export LEXOVANT_GUI_TIMEOUT=1800
work=$(mktemp -d "$root/build/memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
winpath() { local p=$1; echo "Z:${p//\//\\}"; }

mkdir -p "$work/bare"
cp "$win/bench/barewindow.exe" "$work/bare/"
bare=$("$win/gui-run.sh" "$win/bench/firstpaint.exe" 3 "$(winpath "$work/bare/barewindow.exe")" | tr -d '\r' |
  awk '/^barewindow.exe:/ { for (i = 1; i < NF; ++i) if ($(i + 1) == "KiB,") print $i }')
echo "bare window: working set $bare KiB at its first page"

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(large small)
for kind in "${cases[@]}"; do
  payload=$work/payload-$kind medium=$work/medium-$kind
  bash bench/make_payload.sh "$kind" "$payload"
  mkdir -p "$medium"
  "$win/wine-run.sh" "$win/tools/mkvolumes/mkvolumes.exe" --volume-size 100M "$(winpath "$payload")" \
    "$(winpath "$medium")" >/dev/null
  rm -rf "$payload"
  cp "$win/src/setup/Setup.exe" resources/packs/English.lng "$medium/"
  # /SILENT shows the background and the progress dialog; /VERYSILENT no window.
  for mode in /SILENT /VERYSILENT; do
    log=$work/run-$kind-${mode#/}.log samples=$work/samples-$kind-${mode#/}.txt
    result=$(cd "$medium" && "$root/$win/gui-run.sh" "$root/$win/bench/peakmemory.exe" --samples "$(winpath "$samples")" \
      "$(winpath "$medium/Setup.exe")" "$mode" "/DIR=C:\Bench\Lexovant" "/LOG=$(winpath "$log")" | tr -d '\r')
    # The run's own log says that the installation ran to its end, and when
    # the extraction began and ended.
    tr -d '\r' < "$log" > "$log.txt"
    grep -q 'Exit code 0' "$log.txt" || { echo "$kind $mode: the installation failed:" >&2; cat "$log.txt" >&2; exit 1; }
    from=$(awk '$3 == "Extracting" { print $2; exit }' "$log.txt")
    to=$(awk '$3 == "Copying" && $5 == "language" { print $2; exit }' "$log.txt")
    # The working set in force when the extraction began, and every later one
    # until it ended.
    during=$(awk -v from="$from" -v to="$to" '{ sub(/\r$/, "") }
      $1 <= from { now = $2; next } $1 <= to && $2 > most { most = $2 } END { print (now > most ? now : most) }' "$samples")
    echo "$result" | awk -v what="$kind: Setup.exe $mode" -v bare="$bare" -v during="$during" '$1 == "exit" {
      printf "%s: %d ms, peak working set %d KiB (%.1f MiB above the bare window), during the extraction %d KiB (%.1f MiB above)\n",
        what, $4, $6 / 1024, ($6 / 1024 - bare) / 1024, during / 1024, (during / 1024 - bare) / 1024 }'
  done
  rm -rf "$medium"
done
