#!/bin/sh
# Copies a Wine prefix for a run of its own:  copy-prefix.sh BASE COPY
# Hard links make the copy instant. The registry files are the ones that
# change, and Wine replaces them rather than writing into them; they are
# copied anyway, so that the copy's changes can never reach the base. The
# base's server socket is not taken along: the copy gets a server of its own.
set -eu
base=$1 copy=$2
[ -f "$base/system.reg" ] || { echo "copy-prefix.sh: no prefix at $base (run the Wine fixture first)" >&2; exit 1; }
mkdir -p "$copy"
cp -al "$base/." "$copy/"
rm -f "$copy/wineserver"
for f in system.reg user.reg userdef.reg; do cp --remove-destination "$base/$f" "$copy/$f"; done
