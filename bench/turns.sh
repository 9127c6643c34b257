#!/usr/bin/env bash
# The timed part of the extraction benchmark, run by bench/run.sh inside
# gui-run.sh --host: one Xvfb screen and one prefix copy with its server and
# services up, the same for every contender, so that every process starts
# alike.
#   turns.sh WORK TURNS KIND...
# WORK holds, per KIND, payload-KIND (the files), medium-KIND (the volumes,
# their checksum list, and Setup.exe with a pack when it installs silently)
# and nsis-KIND-crc.exe, nsis-KIND-nocrc.exe, nsis-KIND-same.exe, and may hold
# medium-KIND-unchecked, the same volumes without their checksum list;
# BENCH_HOST and BENCH_PLAIN name ExtractHost.exe and plainwrite.exe,
# BENCH_PACK the pack.
#
# Each turn runs every contender once into a target folder that does not
# exist yet, the order rotated by one each turn, so that none gains from
# always going first. Before each timed run the file cache's dirty data is
# written out (sync): the run before it does not hand its writes on. Every
# contender's output is compared with the payload after the first turn.
#
# Writes WORK/times-KIND.txt, a line per run:
#   TURN CONTENDER WHOLE_MS INNER_MS LONGEST_STEP_US STEPS PEAK_BYTES STEP_TOTAL_US CPU_MS
#   FIRST_STEP_US BETWEEN_US
# WHOLE_MS is the whole process, start to end, timed from outside (CPU_MS
# its processor time, user and system); INNER_MS
# what the program timed itself (the dialog, the plain copy or writes), "-"
# when it times nothing; the rest are the dialog's (ExtractHost's report),
# "-" otherwise.
set -euo pipefail
work=$1 turns=$2
shift 2
drive=$WINEPREFIX/drive_c
winpath() { local p=$1; echo "Z:${p//\//\\}"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
field() { tr -d '\r' < "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
fail() { echo "turns.sh: $*" >&2; exit 1; }
# The processor time of the process (user and system), which the other
# programs on the machine change far less than its wall time.
cpu=$work/cpu.txt
timed() { /usr/bin/time -f '%U %S' -o "$cpu" "$@"; }

# Wine's services start with the first process of the prefix; not in a turn.
wine "$BENCH_PLAIN" >/dev/null 2>&1 || true

for kind in "$@"; do
  payload=$work/payload-$kind medium=$work/medium-$kind
  contenders=(dialog copy write nsis nsisnocrc nsissame)
  [ -d "$medium-unchecked" ] && contenders+=(unchecked)
  [ -f "$medium/Setup.exe" ] && contenders=(setup "${contenders[@]}")
  # Every source read once before the turns: all of them are read from the
  # file cache alike.
  cat "$payload"/* "$payload"/*/* "$medium"/* "$work/nsis-$kind"-*.exe >/dev/null 2>&1 || true
  times=$work/times-$kind.txt
  : >"$times"
  for turn in $(seq 1 "$turns"); do
    n=${#contenders[@]}
    for i in $(seq 0 $((n - 1))); do
      c=${contenders[$(( (i + turn - 1) % n ))]}
      target=$drive/Bench/$c
      rm -rf "$target" "$drive/Bench/report.txt" "$cpu"
      mkdir -p "$drive/Bench"
      inner=- longest=- steps=- peak=- steptotal=- first=- between=-
      sync
      began=$(now_ms)
      case $c in
        setup)
          (cd "$medium" && timed wine "$(winpath "$medium/Setup.exe")" /VERYSILENT "/DIR=C:\\Bench\\$c" /GROUP=Bench \
             >/dev/null 2>&1) || fail "$kind: Setup.exe /VERYSILENT did not end with 0 (turn $turn)" ;;
        dialog|unchecked)
          from=$medium
          [ $c = unchecked ] && from=$medium-unchecked
          (cd "$from" && timed wine "$BENCH_HOST" "$(winpath "$BENCH_PACK")" "C:\\Bench\\$c" 'C:\Bench\report.txt' \
             >/dev/null 2>&1) || true ;;
        copy|write)
          out=$(timed wine "$BENCH_PLAIN" "$c" "$(winpath "$payload")" "C:\\Bench\\$c" 2>/dev/null | tr -d '\r') ||
            fail "$kind: plainwrite $c failed (turn $turn)" ;;
        nsis|nsisnocrc|nsissame)
          exe=$work/nsis-$kind-crc.exe
          [ $c = nsisnocrc ] && exe=$work/nsis-$kind-nocrc.exe
          [ $c = nsissame ] && exe=$work/nsis-$kind-same.exe
          timed wine "$exe" /S "/D=C:\\Bench\\$c" >/dev/null 2>&1 || fail "$kind: $c did not end with 0 (turn $turn)" ;;
      esac
      whole=$(( $(now_ms) - began ))
      cpums=$(awk 'NF == 2 { printf "%d", ($1 + $2) * 1000 }' "$cpu")
      case $c in
        dialog|unchecked)
          report=$drive/Bench/report.txt
          [ "$(field "$report" result 2>/dev/null)" = 1 ] || fail "$kind: the dialog's extraction did not end with OK (turn $turn)"
          inner=$(field "$report" ms) longest=$(field "$report" longeststep_us)
          steps=$(field "$report" steps) peak=$(field "$report" peakworkingset)
          steptotal=$(field "$report" steptime_us) first=$(field "$report" firststep_us)
          between=$(field "$report" between_us) ;;
        copy|write)
          inner=$(echo "$out" | awk '$1 == "files" { print $6 }') ;;
      esac
      if [ "$turn" = 1 ]; then
        # Every payload file there, byte for byte (what else a contender
        # writes, the log or the packs, is its own business).
        wrong=$(diff -rq "$payload" "$target" | grep -v "^Only in $target" || true)
        [ -z "$wrong" ] || fail "$kind: $c did not write the payload as it is: $(echo "$wrong" | head -n 3)"
      fi
      echo "$turn $c $whole $inner $longest $steps $peak $steptotal $cpums $first $between" >>"$times"
      rm -rf "$target"
      if [ $c = setup ]; then
        # The next run is a first installation again: no uninstall entry,
        # no shortcuts.
        wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexovant' /f >/dev/null 2>&1 || true
        rm -rf "$drive/users"/*/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs/Bench
      fi
      if [ $c = nsissame ]; then
        wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\BenchNsis' /f >/dev/null 2>&1 || true
        rm -rf "$drive/users"/*/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs/BenchNsis
      fi
    done
  done
done
