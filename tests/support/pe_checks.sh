# Shared by the image tests of our programs (sourced, with exe and objdump
# set): check NAME COMMAND counts failures; the headers, the image kind
# and the imports are checked here. A program of ours imports only
# KnownDLLs, which Windows loads from the system folder whatever lies beside
# the program; shell32 is one too, but it loads its own dependencies from
# the program's folder: its functions are looked up after the DLL search is
# restricted, never imported.
headers=$("$objdump" -p "$exe") || exit 1
failures=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi; }
check "PE32 for i386" 'grep -q "file format pei-i386" <<<"$headers"'
check "GUI subsystem" 'grep -Eq "^Subsystem[[:space:]]+00000002" <<<"$headers"'
dlls=$(grep -i 'DLL Name:' <<<"$headers" | awk '{print tolower($3)}' | sort -u)
echo "imports: $(echo $dlls)"
check "no MinGW runtime DLL" '! grep -Eq "libstdc|libgcc|libwinpthread|mingw" <<<"$dlls"'
known="advapi32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll ole32.dll"
check "only KnownDLLs imported, and not shell32" 'for d in $dlls; do [[ " $known " == *" $d "* ]] || exit 1; done'
