#!/bin/sh
# Counts a ctest JUnit file (ctest --output-junit FILE):  junit-counts.sh FILE
# Prints "PASSED FAILED", as ctest's own summary counts them: a test that
# ran and passed, or was skipped by its skip code or expression, passed; one
# that failed, or did not run for any other reason (a missing program, a
# failed fixture), failed; a disabled test is not counted. Exits 1 when the
# file holds no test suite.
set -eu
[ -r "$1" ] || { echo "junit-counts.sh: cannot read $1" >&2; exit 1; }
awk '
  # Names are XML-escaped, so a quote inside an attribute ends it.
  function settle() { if (pending) failed++; pending = 0 }
  /<testsuite[ >]/ || /<testsuite$/ { suites++ }
  /<testcase / {
    settle()
    if (!match($0, / status="[a-z]*"/)) { broken = 1; next }
    status = substr($0, RSTART + 9, RLENGTH - 10)
    if (status == "run") passed++
    else if (status == "fail") failed++
    else if (status == "notrun") pending = 1
    else if (status != "disabled") broken = 1
    next
  }
  pending && /<skipped message="SKIP_/ { passed++; pending = 0; next }
  /<\/testcase>/ { settle() }
  END {
    settle()
    if (!suites || broken) exit 1
    print passed + 0, failed + 0
  }
' "$1" || { echo "junit-counts.sh: $1 is no ctest JUnit file" >&2; exit 1; }
