#!/usr/bin/env bash
# junit-counts.sh on the JUnit file of a real ctest run with every kind of
# result (passed, failed, skipped by its code, a missing program, disabled):
# its counts must be those of ctest's own summary line; a file that is no
# JUnit output, or none at all, must be refused.
# Usage: junit_counts_test.sh JUNIT-COUNTS-SCRIPT
set -u
counts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/src"
cat > "$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.21)
project(results NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME passes.too COMMAND sh -c "exit 0")
add_test(NAME "fails <&> \"quoted\" status=\"run\"" COMMAND false)
add_test(NAME skipped COMMAND sh -c "exit 77")
set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME missing COMMAND /nonexistent/program)
add_test(NAME off COMMAND true)
set_tests_properties(off PROPERTIES DISABLED TRUE)
CMAKE
cmake -S "$work/src" -B "$work/build" >/dev/null || { echo "FAIL: the little project does not configure"; exit 1; }
ctest --test-dir "$work/build" --output-junit "$work/results.xml" > "$work/summary.txt" 2>&1
# ctest's own words: "N% tests passed, F tests failed out of T".
line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$work/summary.txt")
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
[ "$total/$bad" = "5/2" ] || fail "ctest's summary is not the one this test was written for: $line"
got=$(bash "$counts" "$work/results.xml") || fail "the JUnit file was refused"
[ "$got" = "$((total - bad)) $bad" ] || fail "counts '$got', ctest says $((total - bad)) passed and $bad failed"

for case in no-suite missing-status; do
  case $case in
    no-suite) printf '<?xml version="1.0"?>\n<results/>\n' > "$work/bad.xml" ;;
    missing-status) sed 's/ status="run"//' "$work/results.xml" > "$work/bad.xml" ;;
  esac
  if out=$(bash "$counts" "$work/bad.xml" 2>&1); then fail "$case: accepted, printed '$out'"; fi
done
if bash "$counts" "$work/absent.xml" 2>/dev/null; then fail "a missing file is accepted"; fi

[ $failures = 0 ] && echo "all junit-counts cases passed"
[ $failures = 0 ]
