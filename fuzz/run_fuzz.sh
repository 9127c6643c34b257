#!/usr/bin/env bash
# Usage: run_fuzz.sh FUZZER SEED-DIR WORK-DIR SECONDS [LIBFUZZER-OPTION...]
# Runs FUZZER on WORK-DIR, seeded from SEED-DIR (copied, never written), for
# SECONDS; a crashing input goes to WORK-DIR/../crashes-NAME.
set -eu
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work"
crashes="$work/../crashes-$(basename "$work")"
mkdir -p "$crashes"
cp -n "$seeds"/* "$work"/ 2>/dev/null || true
dict="$(dirname "$0")/$(basename "$fuzzer" _fuzz).dict"
dict_option=()
[ -f "$dict" ] && dict_option=(-dict="$dict")
# An old Install.log of 4 KiB holds a hundred entries and more: every line and
# every way two lines meet. Longer logs only make each run slower (the removal
# plants a file per entry), and a campaign of them would not end within the hour.
# A medium's first three volumes are at most 255 bytes each (FuzzMedium.h); at
# 16 KiB its last holds dozens of entries, and every volume still fits the
# extraction's buffer whole, as at 64 KiB: longer inputs only made the runs of
# a campaign slower as libFuzzer let them grow (from 3,900 to 2,550 runs a
# second within a round of a million).
max_len=65536
case $(basename "$fuzzer") in
  log_fuzz) max_len=4096 ;;
  medium_fuzz) max_len=16384 ;;
esac
exec "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$crashes/" "${dict_option[@]}" "$@" "$work"
