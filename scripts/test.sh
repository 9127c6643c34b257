#!/usr/bin/env bash
# Sets up the machine, builds every tree and runs all tests: the host unit
# tests, the same under the sanitizers with the fuzz targets, and the Windows
# tree under Wine. Ends with one line "N passed, N failed"; a tree whose
# results cannot be read counts as one failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh || exit 1
bash scripts/build.sh host sanitize win32 || exit 1

passed=0 failed=0
for tree in host sanitize win32; do
  echo "== tests of the $tree tree"
  junit=$root/build/$tree/ctest-junit.xml
  rm -f "$junit"
  ctest --test-dir "build/$tree" --output-on-failure --output-junit "$junit" -j2 2>&1 | tee "build/$tree/ctest.log"
  if counts=$(bash scripts/junit-counts.sh "$junit"); then
    read -r good bad <<<"$counts"
    passed=$((passed + good)); failed=$((failed + bad))
  else
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ $failed = 0 ]
