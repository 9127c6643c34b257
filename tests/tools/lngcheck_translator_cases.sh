# The mistakes of a translator who starts from a pack whose texts are named
# in comments ("# 20 BrowseButtonText"), each with the message it must give.
# Sourced by lngcheck_test.sh, in its scratch folder, with its expect().

names=(OkButtonText CancelButtonText YesButtonText NoButtonText BackButtonText NextButtonText FinishButtonText
  ExitCaptionText ExitText ResumeButtonText ExitButtonText WelcomeText BeforeLicenceText LicenceText
  AfterLicenceText AgreeText DisagreeText SelectInstallDirText InstallDirBoxText BrowseButtonText BrowseTitleText
  DirErrorText ProgFolderText ConfirmSettingsText ConfirmInstallDirText ConfirmProgFolderText ExtractCaptionText
  ExtractText DiskCaptionText DiskText OverwriteCaptionText OverwriteText YesToAllButtonText FinishedText
  LogHeaderText WordlistTypeText ExtraShortcutTarget ProgramShortcutText ExtraShortcutText UninstallShortcutText)

# The lines of a pack with a "# N Name" comment before each text, without
# line ends: text N is on line 2N+3, its comment on line 2N+2, ":main" on 84.
# Overrides as N=TEXT.
named_lines() {
  printf '%s\n' 'Lexovant Language Pack' 0 ':setup'
  for n in $(seq 1 40); do
    text="Text $n"
    case $n in 12) text='Welcome %v%' ;; 30) text='Disk %dn%' ;; 32) text='File %f%' ;; esac
    for o in "$@"; do [ "${o%%=*}" = "$n" ] && text="${o#*=}"; done
    printf '# %s %s\n%s\n' "$n" "${names[$((n - 1))]}" "$text"
  done
  echo ':main'
}
crlf() { sed 's/$/\r/'; }

# Encodings, as editors save them.
named_lines 5=$'< &Zur\xfcck' | crlf > Ansi.lng
named_lines 5=$'< &Zur\xc3\xbcck' | crlf > Utf8.lng
{ printf '\xef\xbb\xbf'; named_lines | crlf; } > Bom.lng
named_lines > LfOnlyNamed.lng
{ printf '\xff\xfe'; named_lines | crlf | sed 's/./&\x00/g; s/\r$/\r\x00/'; } > Utf16le.lng
named_lines | crlf | sed 's/./&\x00/g' > Utf16leNoMark.lng
{ printf '\xfe\xff'; named_lines | crlf | sed 's/./\x00&/g'; } > Utf16be.lng
named_lines | crlf | sed '20s/\r$//' > LoneLf.lng           # comment 9 and text 9 one line

# The count of texts off by one, and texts that changed places.
named_lines | sed '46,47d' | crlf > NoDirError.lng          # comment and text 22 left out
named_lines | sed '47d' | crlf > NoDirErrorText.lng         # only its text left out
named_lines | sed '46,49d' | crlf > NoDirErrorNorProgFolder.lng
named_lines | sed '43a stray' | crlf > StrayAfter20.lng      # after text 20
named_lines | sed '44a stray' | crlf > StrayBefore21.lng     # between comment 21 and its text
named_lines | sed '84i stray' | crlf > StrayAfter40.lng
named_lines | sed '83d' | crlf > NoText40.lng
named_lines | sed '13a # 5 BackButtonText\nText 5' | crlf > TwiceBack.lng              # comment and text 5 twice
named_lines | sed '43{h;d};45{G}' | crlf > Swapped.lng       # text 20 after text 21: lines 44, 46
{ printf '%s\n' 'Lexovant Language Pack' 0 ':setup'; forty | sed '22d'; echo ':main'; } | crlf > NoCommentsShort.lng
named_lines | sed '1s/Pack/pack/; 46,47d' | crlf > BadHeaderShort.lng

fix='save it as Windows-1252 with CR LF line ends'
expect "Windows-1252 text: no warning" 0 '^Ansi\.lng: ok$' '' -- Ansi.lng
expect "saved as UTF-8: a warning, not a failure" 0 '^Utf8\.lng: ok$' \
  "^Utf8\.lng: warning: line 13: the text is valid UTF-8 with non-ASCII characters .*most likely saved as UTF-8.*: $fix\$" -- Utf8.lng
expect "UTF-8 byte-order mark" 1 \
  "^Bom\.lng: line 1: the file begins with a UTF-8 byte-order mark \(it was saved as UTF-8\): $fix\$" '' -- Bom.lng
expect "LF line ends, named" 1 "^LfOnlyNamed\.lng: line 1: the lines end in LF only, .*: $fix\$" '' -- LfOnlyNamed.lng
expect "UTF-16 little-endian" 1 "^Utf16le\.lng: line 1: the file is in UTF-16 \(little-endian\): $fix\$" '' -- Utf16le.lng
expect "UTF-16 without its mark" 1 "^Utf16leNoMark\.lng: line 1: the file is in UTF-16 \(little-endian\): $fix\$" '' \
  -- Utf16leNoMark.lng
expect "UTF-16 big-endian" 1 "^Utf16be\.lng: line 1: the file is in UTF-16 \(big-endian\): $fix\$" '' -- Utf16be.lng
expect "a lone LF among CR LF" 1 '^LoneLf\.lng: line 22: text 9 \(ExitText\) is missing: the comment before line 22 names ResumeButtonText$' \
  "^LoneLf\.lng: warning: line 20: this line holds an LF without a CR, .*: $fix\$" -- LoneLf.lng

expect "a text left out with its comment" 1 \
  '^NoDirError\.lng: line 47: text 22 \(DirErrorText\) is missing: the comment before line 47 names ProgFolderText$' '' \
  -- NoDirError.lng
expect "a text left out, its comment kept" 1 \
  '^NoDirErrorText\.lng: line 48: text 22 \(DirErrorText\) is missing: the comment before line 48 names ProgFolderText$' \
  '' -- NoDirErrorText.lng
expect "two texts left out" 1 \
  '^NoDirErrorNorProgFolder\.lng: line 47: texts 22 to 23 \(DirErrorText to ProgFolderText\) are missing: the comment before line 47 names ConfirmSettingsText$' \
  '' -- NoDirErrorNorProgFolder.lng
expect "a stray line after a text" 1 \
  '^StrayAfter20\.lng: line 44: one line too many here or just before: line 44 is read as text 21 \(BrowseTitleText\), but no comment before it names that text$' \
  '' -- StrayAfter20.lng
expect "a stray line between a comment and its text" 1 \
  '^StrayBefore21\.lng: line 46: one line too many here or just before: line 46 is read as text 22 \(DirErrorText\)' \
  '' -- StrayBefore21.lng
expect "a stray line after the last text" 1 \
  '^StrayAfter40\.lng: line 84: one line too many after text 40 \(UninstallShortcutText\): ":main" belongs here$' '' \
  -- StrayAfter40.lng
expect "a text twice" 1 \
  '^TwiceBack\.lng: line 15: one text too many: the comment before line 15 names text 5 \(BackButtonText\), but the line is read as text 6 \(NextButtonText\)$' \
  '' -- TwiceBack.lng
expect "the last text left out" 1 \
  '^NoText40\.lng: line 83: text 40 \(UninstallShortcutText\) is missing: line 83, where it belongs, reads ":main"$' '' \
  -- NoText40.lng
expect "texts that changed places load, with a warning" 0 '^Swapped\.lng: ok$' \
  '^Swapped\.lng: warning: line 44: the comment before this line names text 21 \(BrowseTitleText\), but the line is read as text 20 \(BrowseButtonText\)$' \
  -- Swapped.lng
expect "without comments the loader's own words" 1 \
  '^NoCommentsShort\.lng: line 44: expected ":main" after the fortieth text, found the end of the file$' '' \
  -- NoCommentsShort.lng
expect "an earlier fault is named first" 1 '^BadHeaderShort\.lng: line 1: expected "Lexovant Language Pack"$' '' \
  -- BadHeaderShort.lng

# --dump in the terminal's encoding, and the bytes with --raw.
LC_ALL=C.UTF-8 "${lngcheck[@]}" --dump Ansi.lng > dump.txt 2> err.txt
if grep -q 'shown in UTF-8, converted from the pack.s Windows-1252' err.txt; then
  grep -aq $'^05 BackButtonText=< &Zur\xc3\xbcck\r\\?$' dump.txt && ok=1 || ok=0
elif grep -q 'shown in code page 437, converted from the pack.s Windows-1252' err.txt; then
  grep -aq $'^05 BackButtonText=< &Zur\x81ck\r\\?$' dump.txt && ok=1 || ok=0   # Wine's console page
else
  ok=0
fi
if [ $ok = 1 ]; then echo "ok   dump converts to the terminal's encoding"; else
  echo "FAIL dump converts to the terminal's encoding"; sed 's/^/  err: /' err.txt; failures=$((failures + 1)); fi
LC_ALL=C.UTF-8 expect "dump --raw gives the pack's bytes" 0 $'^05 BackButtonText=< &Zur\xfcck$' '' -- --dump --raw Ansi.lng
expect "--raw without --dump" 2 '' 'usage' -- --raw Ansi.lng

if [ "${LNGCHECK_BUILD:-}" != windows ]; then
  expect "--fit needs the Windows build" 2 '' '--fit .*needs the Windows build' -- --fit Ansi.lng
  return 0 2>/dev/null || exit
fi

# --fit: texts measured on the installer's windows.
named_lines 20='B&rowse...' | crlf > Fits.lng
named_lines 20='Durchsuchen...' | crlf > LongBrowse.lng
named_lines 13=$'Bitte lesen Sie die folgende Lizenzvereinbarung sorgf\xe4ltig durch. Verwenden Sie die Bildlaufleiste, um den Rest des Textes anzuzeigen.' \
  | crlf > TallLabel.lng
named_lines 32='%f%%f%%f%%f%' | crlf > FilledWide.lng
named_lines 8='Exit the setup of the Lexovant vocabulary program now' | crlf > LongCaption.lng
named_lines 16='Ich &akzeptiere die Bedingungen der Lizenzvereinbarung' \
  17='Ich akzeptiere die Bedingungen der Lizenzvereinbarung &nicht' | crlf > LookAlike.lng
named_lines 16='Ich &akzeptiere die Bedingungen' 17='Ich akzeptiere die Bedingungen nichtundniemalsunterkeinenumstaendenoderbedingungen' \
  | crlf > LookAlikeByWords.lng
named_lines 16='I &accept the terms' 17='I do not &Accept the terms' | crlf > SameKey.lng
named_lines 7='&Finish' 19='&Folder' 10='&Resume' 16='I &read and accept' | crlf > KeysApart.lng

expect "fit: texts that fit" 0 '^Fits\.lng: ok$' '' -- --fit Fits.lng
expect "fit: a button too narrow" 0 '^LongBrowse\.lng: ok$' \
  '^LongBrowse\.lng: warning: BrowseButtonText is clipped in BrowseButton: it needs [0-9]+ pixels, the button has room for 67$' \
  -- --fit LongBrowse.lng
expect "fit: a label too low" 0 '^TallLabel\.lng: ok$' \
  '^TallLabel\.lng: warning: BeforeLicenceText is clipped in BeforeLicenceLabel: its lines need 39 pixels, the label is 33 high$' \
  -- --fit TallLabel.lng
expect "fit: measured with the placeholder filled in" 0 '^FilledWide\.lng: ok$' \
  '^FilledWide\.lng: warning: OverwriteText is clipped in OverwriteLabel: a word of it needs [0-9]+ pixels, the label is 281 wide$' \
  -- --fit FilledWide.lng
expect "fit: a caption too long" 0 '^LongCaption\.lng: ok$' \
  '^LongCaption\.lng: warning: ExitCaptionText is clipped in the caption of the exit question' -- --fit LongCaption.lng
expect "fit: licence choices that look alike fail" 1 \
  '^LookAlike\.lng: AgreeText and DisagreeText look alike: both licence choices show "Ich akzeptiere die Bedingungen der Lizenzvereinbarung"$' \
  'DisagreeText is clipped in DisagreeRadio' -- --fit LookAlike.lng
expect "fit: a radio button shows whole words only" 1 \
  '^LookAlikeByWords\.lng: AgreeText and DisagreeText look alike: both licence choices show "Ich akzeptiere die Bedingungen"$' \
  'DisagreeText is clipped in DisagreeRadio' -- --fit LookAlikeByWords.lng
expect "fit: one access key twice on a page" 0 '^SameKey\.lng: ok$' \
  '^SameKey\.lng: warning: access key A is given twice on the licence page: by AgreeText \(AgreeRadio\) and by DisagreeText \(DisagreeRadio\)$' \
  -- --fit SameKey.lng
expect "fit: one access key on different pages and windows" 0 '^KeysApart\.lng: ok$' '' -- --fit KeysApart.lng
named_lines 5='&Back' 20='&Browse' | crlf > KeysTogether.lng
expect "fit: the page's buttons count on the page" 0 '^KeysTogether\.lng: ok$' \
  '^KeysTogether\.lng: warning: access key B is given twice on the directory page: by BackButtonText \(BackButton\) and by BrowseButtonText \(BrowseButton\)$' \
  -- --fit KeysTogether.lng

# A first German draft: every text correct, several of them too long.
named_lines 13=$'Bitte lesen Sie die folgende Lizenzvereinbarung sorgf\xe4ltig durch. Verwenden Sie die Bildlaufleiste, um den Rest des Textes anzuzeigen.' \
  16='Ich &akzeptiere die Bedingungen der Lizenzvereinbarung' 17='Ich akzeptiere die Bedingungen der Lizenzvereinbarung &nicht' \
  20='Durchsuchen...' 33='Ja, alle ersetzen' 11='Setup beenden' | crlf > Draft.lng
expect "fit: a first draft" 1 '^Draft\.lng: AgreeText and DisagreeText look alike' 'BrowseButtonText is clipped' \
  -- --fit Draft.lng
for clipped in 'BeforeLicenceText is clipped in BeforeLicenceLabel' 'DisagreeText is clipped in DisagreeRadio' \
  'YesToAllButtonText is clipped in YesToAllButton' 'ExitButtonText is clipped in ExitButton'; do
  grep -q "^Draft\.lng: warning: $clipped: " err2.txt || { echo "FAIL the draft's warning: $clipped"; failures=$((failures + 1)); }
done
[ "$(wc -l < err2.txt)" = 5 ] || { echo "FAIL the draft gets five warnings"; sed 's/^/  err: /' err2.txt; failures=$((failures + 1)); }
