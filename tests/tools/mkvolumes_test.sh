#!/usr/bin/env bash
# mkvolumes as a release engineer runs it: make, list, verify, and every
# refusal with its exit status and message.
# Usage: mkvolumes_test.sh MKVOLUMES-COMMAND...
set -u
mk=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

expect() {  # expect NAME WANTED-STATUS STDOUT-REGEX STDERR-REGEX -- ARGS
  local name=$1 status=$2 out=$3 err=$4; shift 5
  "${mk[@]}" "$@" > out.txt 2> err.txt
  local got=$?
  tr -d '\r' < out.txt > out2.txt; tr -d '\r' < err.txt > err2.txt
  if [ $got != "$status" ] || { [ -n "$out" ] && ! grep -Eq -- "$out" out2.txt; } \
     || { [ -n "$err" ] && ! grep -Eq -- "$err" err2.txt; } || { [ -z "$err" ] && [ -s err2.txt ]; }; then
    echo "FAIL $name: status $got (wanted $status)"; sed 's/^/  out: /' out2.txt; sed 's/^/  err: /' err2.txt
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

mkdir -p src/Data/Sub
head -c 3000 /dev/urandom > src/Lexovant.exe
head -c 777 /dev/urandom > src/Data/Sub/words.wdl
: > src/Data/empty.txt
printf 'x' > src/ReadMe.txt

# Round trips for several volume sizes, down to the smallest that works:
# the longest header (Data\Sub\words.wdl, 18 + 5 bytes) and the last byte.
for size in "" 100000 1000 107 30 24; do
  args=(); [ -n "$size" ] && args=(--volume-size "$size")
  out=out${size:-one}
  expect "make ${size:-one volume}" 0 '^4 files, 3778 bytes in [0-9]+ volumes, checksums in Setup.xxh128$' '' -- "${args[@]}" src "$out"
  for v in "$out"/Setup.d*; do
    [ -z "$size" ] || [ "$(stat -c %s "$v")" -le "$size" ] || { echo "FAIL $v is larger than $size"; failures=$((failures + 1)); }
  done
  expect "list ${size:-one volume}" 0 "^total 3778 bytes in $(ls "$out"/Setup.d* | wc -l) volumes$" '' -- --list "$out"
  expect "verify ${size:-one volume}" 0 'holds exactly the files' '' -- --verify "$out" src
  # The list is checked by the common tool itself, with no program of ours.
  (cd "$out" && xxhsum -c Setup.xxh128 > ../xxhsum.txt 2>&1) \
    || { echo "FAIL xxhsum -c in $out:"; cat xxhsum.txt; failures=$((failures + 1)); }
  [ "$(grep -c ': OK$' xxhsum.txt)" = "$(ls "$out"/Setup.d* | wc -l)" ] || { echo "FAIL xxhsum did not check every volume of $out"; failures=$((failures + 1)); }
done
[ "$(ls outone)" = "Setup.d01
Setup.xxh128" ] || { echo "FAIL without --volume-size there is more than one volume"; failures=$((failures + 1)); }
"${mk[@]}" --list out107 | tr -d '\r' > list.txt
printf '%s\n' '777 1 Data\Sub\words.wdl' '0 8 Data\empty.txt' '3000 8 Lexovant.exe' '1 37 ReadMe.txt' 'total 3778 bytes in 37 volumes' \
  'every volume matches Setup.xxh128' | diff - list.txt > /dev/null || { echo "FAIL list lines:"; cat list.txt; failures=$((failures + 1)); }
expect "one byte too small" 1 '' 'too small for the entry of Data\\Sub\\words.wdl, which needs 24' -- --volume-size 23 src tiny
[ ! -e tiny ] || { echo "FAIL a refusal left files behind"; failures=$((failures + 1)); }

# Media that do not match their source, or are damaged.
cp -r out107 broken
printf 'y' > src/ReadMe.txt
expect "verify a changed file" 1 '' 'ReadMe.txt differs from the source' -- --verify out107 src
rm broken/Setup.d05
expect "list a broken chain" 1 '' 'Setup.d05' -- --list broken
cp -r out1000 truncated
truncate -s -10 truncated/Setup.d04
expect "list a truncated chain" 1 '' 'Setup.d04' -- --list truncated
cp -r outone inconsistent
printf '\x00\x00\x01\x00' | dd of=inconsistent/Setup.d01 bs=1 conv=notrunc 2>/dev/null
expect "list a wrong total size" 1 '' 'Setup.d' -- --list inconsistent
expect "list nothing" 1 '' 'Setup.d01' -- --list nowhere

# A flipped data byte: the chain still reads, the checksum tells.
cp -r out1000 flipped
printf 'X' | dd of=flipped/Setup.d02 bs=1 seek=100 conv=notrunc 2>/dev/null
expect "list a flipped byte" 1 '' 'Setup.d02 does not match its checksum in Setup.xxh128' -- --list flipped
expect "verify a flipped byte" 1 '' 'Setup.d02 does not match its checksum' -- --verify flipped src
printf 'zz  Setup.d01\n' > flipped/Setup.xxh128
expect "a list that cannot be read" 1 '' 'Setup.xxh128: line 1: expected 32 hex digits' -- --list flipped
# Media made before the list existed still list and verify.
cp -r out1000 unlisted
rm unlisted/Setup.xxh128
expect "list without a checksum list" 0 'no checksum list' '' -- --list unlisted

# An earlier medium in the output folder: refused, or replaced whole.
expect "a medium in the way" 1 '' 'out1000 holds a medium already \(Setup.d01, Setup.d02, Setup.d03, Setup.d04, Setup.xxh128\); --replace' -- src out1000
printf 'mine' > out1000/notes.txt
expect "replace a four-volume medium" 0 'in 1 volumes' '' -- --replace src out1000
[ "$(ls out1000 | tr '\n' ' ')" = "Setup.d01 Setup.xxh128 notes.txt " ] || { echo "FAIL --replace left: $(ls out1000)"; failures=$((failures + 1)); }
expect "verify the replaced medium" 0 'holds exactly' '' -- --verify out1000 src
expect "output inside the source" 1 '' 'lies inside the source folder' -- src src/medium
[ ! -e src/medium ] || { echo "FAIL the refusal made src/medium"; failures=$((failures + 1)); }

# Sizes with a unit, and what is wrong with a size that is not one.
expect "a size in K" 0 'in 4 volumes' '' -- --volume-size 1K src outk
expect "a size of 2G" 1 '' 'a volume can hold at most 2147483647 bytes' -- --volume-size 2G src outg
expect "a size with a bad unit" 2 '' '"650X" is not a size' -- --volume-size 650X src outx
expect "a size without its value" 2 '' '--volume-size needs a value' -- src outx --volume-size
expect "an unknown option" 2 '' 'unknown option --fast' -- --fast src outx

# What a medium cannot carry is named, not dropped in silence.
mkdir -p odd/Empty odd/Full && printf 'f' > odd/Full/f.txt
expect "an empty folder" 0 'in 1 volumes' 'left out: Empty is an empty folder; a medium carries files only' -- odd oddout

# Names in the installer's code page. The Windows build takes names as the
# system gives them; the conversion is the Linux build's.
case "${mk[0]}" in
  *wine-run.sh) ;;
  *)
    # Links as the Linux build sees them (under Wine they look like what
    # they point to).
    ln -s Full odd/ToFolder; ln -s nowhere odd/Dangling; ln -s Full/f.txt odd/ToFile.txt
    expect "links left out" 0 'in 1 volumes' 'left out: Dangling is a link that points nowhere' -- odd oddlinks
    grep -q 'left out: Empty is an empty folder' err2.txt && grep -q 'left out: ToFolder is a link to a folder' err2.txt \
      || { echo "FAIL left-out lines:"; cat err2.txt; failures=$((failures + 1)); }
    "${mk[@]}" --list oddlinks | tr -d '\r' | grep -q '^1 1 ToFile.txt$' || { echo "FAIL a link to a file is carried as the file"; failures=$((failures + 1)); }

    mkdir -p names/Café
    printf 'w' > names/Wörterbuch.wdl; printf 'm' > names/Café/Menü.txt
    expect "non-ASCII names" 0 'in 1 volumes' '' -- names namesout
    grep -q $'W\xf6rterbuch.wdl' namesout/Setup.d01 && grep -q $'Caf\xe9\\\\Men\xfc.txt' namesout/Setup.d01 \
      || { echo "FAIL the volume does not hold Windows-1252 names"; failures=$((failures + 1)); }
    "${mk[@]}" --list namesout | grep -q '^1 1 Wörterbuch.wdl$' || { echo "FAIL --list does not print UTF-8 names"; failures=$((failures + 1)); }
    expect "verify non-ASCII names" 0 'holds exactly' '' -- --verify namesout names
    printf 'l' > names/Łódź.txt
    expect "a name without a Windows-1252 form" 1 '' 'the name Łódź.txt has no form in code page 1252' -- names namesout2
    [ ! -e namesout2 ] || { echo "FAIL a refused name left files behind"; failures=$((failures + 1)); }
    expect "the same name in code page 1250" 0 'in 1 volumes' '' -- --codepage 1250 names namesout3
    grep -q $'\xa3\xf3d\x9f.txt' namesout3/Setup.d01 || { echo "FAIL Łódź.txt not in code page 1250"; failures=$((failures + 1)); }
    expect "an unknown code page" 2 '' 'code page 4711 is not known' -- --codepage 4711 names namesout4
    mkdir -p twins/Data twins/data
    printf 'a' > twins/README; printf 'b' > twins/readme
    expect "case twins" 1 '' 'the names README and readme differ only in case' -- twins twinsout
    rm twins/readme; printf 'c' > twins/Data/x; printf 'd' > twins/data/y
    expect "folder case twins" 1 '' 'the names Data and data differ only in case' -- twins twinsout
    rm -rf twins/data; printf 'e' > twins/caf$'\xc3\xa9'; printf 'f' > twins/CAF$'\xc3\x89'
    expect "case twins beyond ASCII" 1 '' 'differ only in case' -- twins twinsout
    ;;
esac

# Refusals.
mkdir -p bad1 bad2/sub bad3 bad4
: > bad1/CON.txt
: > bad2/sub/'trailing.'
printf 'a' > bad3/install.LOG
head -c 2000 /dev/urandom > bad4/f
expect "device name" 1 '' 'CON.txt has the device name' -- bad1 o1
expect "trailing dot" 1 '' 'ends in a dot or a blank' -- bad2 o2
expect "the log's name" 1 '' 'would replace the install log' -- bad3 o3
expect "more than 255 volumes" 1 '' 'more than 255 volumes' -- --volume-size 7 bad4 o4
if truncate -s 2G big.tmp 2>/dev/null; then
  mkdir -p bad5 && mv big.tmp bad5/big
  expect "a file of 2 GiB" 1 '' 'big is 2 GiB or larger' -- bad5 o5
  mkdir -p bad6 && truncate -s 1200M bad6/a && truncate -s 1200M bad6/b
  expect "a total of 2^31" 1 '' '2\^31 bytes or more' -- bad6 o6
  rm -rf bad5 bad6
fi
expect "missing source" 1 '' 'Could not list' -- nosuchdir o7
expect "bad usage" 2 '' 'usage' -- --volume-size x src o8
expect "no arguments" 2 '' 'usage' --

echo "$failures failures"
[ $failures = 0 ]
