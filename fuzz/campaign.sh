#!/usr/bin/env bash
# Usage: fuzz/campaign.sh [--runs N] [--seconds S] [TARGET...]
#
# A long fuzz campaign of each TARGET (lng, volume, checksum, log, medium,
# cmdline; all by default), one after another, under the sanitizers of the
# sanitize tree, at the lowest priority. Each ends after N runs (10^7 by
# default) or S seconds, whichever comes first, in rounds of 10^6 runs. Each
# keeps its growing corpus in
# build/fuzz-corpus/CORPUS (seeded from fuzz/corpus/CORPUS, which is never
# written) and a crashing input in build/fuzz-corpus/crashes-CORPUS. At the
# end: runs, runs per second, coverage and crashes of each target.
#
# A report leaves out where the memory it names was allocated: recording that
# on every allocation costs a tenth of a run. The kept input, given to the
# target alone (build/sanitize/fuzz/TARGET_fuzz INPUT), shows it in full.
set -euo pipefail
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
root=$(cd "$(dirname "$0")/.." && pwd)
total=10000000 seconds=0 round=1000000
while [ $# -ge 2 ]; do
  case $1 in
    --runs) total=$2 ;;
    --seconds) seconds=$2 ;;
    *) break ;;
  esac
  shift 2
done
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(lng volume checksum log medium cmdline)

corpus_of() {
  case $1 in
    lng) echo lng ;; volume) echo volumes ;; checksum) echo checksums ;; log) echo logs ;; medium) echo media ;;
    cmdline) echo cmdline ;;
    *) echo "unknown target: $1" >&2; exit 2 ;;
  esac
}

[ -f "$root/build/sanitize/build.ninja" ] || bash "$root/scripts/build.sh" sanitize >/dev/null
nice -n 19 cmake --build "$root/build/sanitize" --target "${targets[@]/%/_fuzz}" >/dev/null

per_second() {
  awk -v runs="$1" -v seconds="$2" 'BEGIN { if (runs == "" || seconds <= 0) print "?"; else printf "%d", runs / seconds }'
}

TIMEFORMAT='%U %S'
results=()
for target in "${targets[@]}"; do
  corpus=$(corpus_of "$target")
  work="$root/build/fuzz-corpus/$corpus"
  log="$root/build/fuzz-corpus/$target.log"
  mkdir -p "$work"
  echo "== $target: corpus $work, output $log"
  status=0 runs=0 rounds=0
  start=$SECONDS
  : >"$log"
  : >"$log.cpu"
  # In rounds of at most $round runs, each a fresh process going on from the
  # corpus: a long-lived process slows down (the log target fell from 3,600
  # to 1,900 runs per processor second within half an hour, most of it in
  # the sanitizer's allocator), a fresh one does not.
  while [ "$runs" -lt "$total" ] && [ $status -eq 0 ]; do
    left=0
    if [ "$seconds" -gt 0 ]; then
      left=$((seconds - (SECONDS - start)))
      [ $left -gt 0 ] || break
    fi
    this=$((total - runs))
    [ $this -le "$round" ] || this=$round
    # The processor time too: on a shared machine the runs per second of the
    # clock say more about the others' load than about the target.
    { time nice -n 19 bash "$root/fuzz/run_fuzz.sh" "$root/build/sanitize/fuzz/${target}_fuzz" \
        "$root/fuzz/corpus/$corpus" "$work" "$left" -runs="$this" >>"$log" 2>&1 || status=$?; } 2>>"$log.cpu"
    # This round's count: a round that crashed may end without one.
    got=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | sed -n "$((rounds + 1))p")
    [ "${got:-0}" -gt 0 ] || break
    rounds=$((rounds + 1)) runs=$((runs + got))
  done
  cpu=$(awk '{ sum += $1 + $2 } END { printf "%.1f", sum }' "$log.cpu")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  crashes=$(find "$root/build/fuzz-corpus/crashes-$corpus" -type f 2>/dev/null | wc -l)
  results+=("$(printf '%-8s runs %-9s in %5d s (%6s runs/s), %6s s of processor (%6s runs/s)  %-18s crashes %s%s' \
    "$target" "${runs:-?}" $((SECONDS - start)) "$(per_second "$runs" $((SECONDS - start)))" "$cpu" \
    "$(per_second "$runs" "$cpu")" "${cov:-cov: ?}" "$crashes" "$([ $status -eq 0 ] || echo " (exit $status, see $log)")")")
done
printf '%s\n' "${results[@]}"
