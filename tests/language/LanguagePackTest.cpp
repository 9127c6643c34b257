/*
 * Feeds language-pack bytes through a MemorySource to TLanguagePack::Parse, which fills forty
 * numbered slots, and to IsLanguagePack, the quick test. Each case starts from a PackBuilder pack
 * of 44 lines (header, version, ":setup", forty texts, ":main") and edits its Lines before
 * rendering Bytes. For a failed parse, TPackProblem reports the line and the reason of the first
 * broken rule. Slots are reachable both by number and by named field, and both must agree.
 */
#include "LineReader.h"
#include "NativeFileSystem.h"
#include "PackBuilder.h"
#include "Unit_LanguagePack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

bool Parses(const std::string& Bytes, TLanguagePack& Pack, TPackProblem* Problem = nullptr)
{
    MemorySource Source(Bytes);
    return Pack.Parse(Source, Problem);
}

bool IsPack(const std::string& Bytes)
{
    MemorySource Source(Bytes);
    return IsLanguagePack(Source);
}

TEST(LanguagePack, MinimalPackFillsTheFortySlotsInOrder)
{
    PackBuilder B;
    // 44 lines are 1 header, 1 version, 1 ":setup", 40 texts and 1 ":main".
    ASSERT_EQ(B.Lines.size(), 44u);
    TLanguagePack Pack;
    ASSERT_TRUE(Parses(B.Bytes(), Pack));
    for (int N = 1; N <= 40; ++N)
        EXPECT_EQ(Pack.Slot(N), "Text " + std::to_string(N));
    // The names and the numbers reach the same slots.
    EXPECT_EQ(Pack.OkButtonText, "Text 1");
    EXPECT_EQ(Pack.WelcomeText, "Text 12");
    EXPECT_EQ(Pack.DirErrorText, "Text 22");
    EXPECT_EQ(Pack.DiskText, "Text 30");
    EXPECT_EQ(Pack.OverwriteText, "Text 32");
    EXPECT_EQ(Pack.ExtraShortcutTarget, "Text 37");
    EXPECT_EQ(Pack.UninstallShortcutText, "Text 40");
    EXPECT_STREQ(TLanguagePack::SlotName(1), "OkButtonText");
    EXPECT_STREQ(TLanguagePack::SlotName(21), "BrowseTitleText");
    EXPECT_STREQ(TLanguagePack::SlotName(40), "UninstallShortcutText");
    // Slot numbers run from 1 to 40, and anything outside that range throws TError.
    EXPECT_THROW(Pack.Slot(0), TError);
    EXPECT_THROW(Pack.Slot(41), TError);
}

// Variations of a valid pack that must load to the same texts.
TEST(LanguagePack, VariationsThatLoadAlike)
{
    using Change = std::function<void(PackBuilder&)>;
    // Each change must leave the pack loading to the same first and last text and passing the
    // quick test.
    const std::pair<const char*, Change> Cases[] = {
        {"comments before every text",
         [](PackBuilder& B) {
             // Going from slot 40 down to 1, each insertion lands after every text still to be
             // handled, so TextLine(N) still finds text N for the slots not yet done.
             for (int N = 40; N >= 1; --N)
                 B.Lines.insert(B.Lines.begin() + B.TextLine(N), {"# slot " + std::to_string(N), "#"});
         }},
        {"free lines before :setup",
         [](PackBuilder& B) { B.Lines.insert(B.Lines.begin() + 2, {"anything", "", "#x", ":main", "0"}); }},
        {"lines after :main", [](PackBuilder& B) { B.Lines.insert(B.Lines.end(), {"junk", ":main", ""}); }},
        {":main without a line end", [](PackBuilder& B) { B.EndWithLineEnd = false; }},
        {"CR alone as line end", [](PackBuilder& B) { B.LineEnd = "\r"; }},
        {"a version of two zeros", [](PackBuilder& B) { B.Lines[1] = "00"; }},
        {"a version of many zeros", [](PackBuilder& B) { B.Lines[1] = std::string(5000, '0'); }},
        {"a 1A byte after :main", [](PackBuilder& B) { B.Lines.back() += "\r\n\x1A" "garbage"; }},
    };
    for (const auto& [Name, Apply] : Cases) {
        PackBuilder B;
        Apply(B);
        TLanguagePack Pack;
        TPackProblem Problem;
        // On failure the problem's line and reason are printed with the case name, to show which
        // rule this variation broke.
        EXPECT_TRUE(Parses(B.Bytes(), Pack, &Problem)) << Name << ": line " << Problem.Line << ": " << Problem.Reason;
        EXPECT_EQ(Pack.OkButtonText, "Text 1") << Name;
        EXPECT_EQ(Pack.UninstallShortcutText, "Text 40") << Name;
        EXPECT_TRUE(IsPack(B.Bytes())) << Name;
    }
}

TEST(LanguagePack, EmptyLinesAndMarkersAmongTheTextsAreTexts)
{
    PackBuilder B;
    // Inside the forty texts, every line is taken as text in its turn, so an empty line, a marker
    // or a "#" not at the start become slot values rather than being skipped.
    B.Lines[B.TextLine(3)] = "";
    B.Lines[B.TextLine(4)] = ":setup";
    B.Lines[B.TextLine(5)] = "a # in the middle";
    TLanguagePack Pack;
    ASSERT_TRUE(Parses(B.Bytes(), Pack));
    EXPECT_EQ(Pack.YesButtonText, "");
    EXPECT_EQ(Pack.NoButtonText, ":setup");
    EXPECT_EQ(Pack.BackButtonText, "a # in the middle");
    EXPECT_EQ(Pack.UninstallShortcutText, "Text 40");
}

TEST(LanguagePack, AnLfInsideALineIsText)
{
    PackBuilder B;
    // LF alone is no line end (the pack uses CR LF or CR), so it stays inside the text.
    B.Lines[B.TextLine(12)] = "one\ntwo";
    TLanguagePack Pack;
    ASSERT_TRUE(Parses(B.Bytes(), Pack));
    EXPECT_EQ(Pack.WelcomeText, "one\ntwo");
}

// Malformed packs: the first broken rule, its line, and the quick test.
TEST(LanguagePack, MalformedPacksFailAtTheirFirstBrokenRule)
{
    using Change = std::function<void(PackBuilder&)>;
    struct Case {
        const char* Name;
        Change Apply;
        int Line;
        const char* Reason;
        // Going by the table, the quick test fails only when the header or the version line is
        // wrong, and passes every pack whose first two lines are valid, however it breaks later.
        bool PassesQuickTest;
    };
    // When the file ends early, the reported line is the last one read; when text 40 is followed
    // by nothing, it is the line where ":main" was expected.
    const Case Cases[] = {
        {"empty file", [](PackBuilder& B) { B.Lines.clear(); }, 1, "the file is empty", false},
        {"header with a trailing blank", [](PackBuilder& B) { B.Lines[0] += " "; }, 1,
         "expected \"Lexovant Language Pack\"", false},
        {"header in other case", [](PackBuilder& B) { B.Lines[0] = "lexovant language pack"; }, 1,
         "expected \"Lexovant Language Pack\"", false},
        {"header only", [](PackBuilder& B) { B.Lines.resize(1); B.EndWithLineEnd = false; }, 1,
         "the file ends after the header", false},
        {"empty version", [](PackBuilder& B) { B.Lines[1] = ""; }, 2, "the version line is empty", false},
        {"version with a blank", [](PackBuilder& B) { B.Lines[1] = " 0"; }, 2,
         "the version line must hold digits only", false},
        {"version with a trailing blank", [](PackBuilder& B) { B.Lines[1] = "0 "; }, 2,
         "the version line must hold digits only", false},
        {"version 1", [](PackBuilder& B) { B.Lines[1] = "1"; }, 2, "the format version must be 0", false},
        {"version 0001", [](PackBuilder& B) { B.Lines[1] = "0001"; }, 2, "the format version must be 0", false},
        {"header and version only", [](PackBuilder& B) { B.Lines.resize(2); }, 2,
         "the file ends after the version line", true},
        {"no :setup", [](PackBuilder& B) { B.Lines.erase(B.Lines.begin() + 2); }, 43, "no \":setup\" line", true},
        {":setup as the last line", [](PackBuilder& B) { B.Lines.resize(3); }, 3,
         "the file ends after \":setup\"", true},
        {"thirty-nine texts", [](PackBuilder& B) { B.Lines.erase(B.Lines.begin() + B.TextLine(40), B.Lines.end()); },
         42, "the file ends before text 40 (UninstallShortcutText)", true},
        {"file ends after the fortieth text", [](PackBuilder& B) { B.Lines.pop_back(); }, 44,
         "expected \":main\" after the fortieth text, found the end of the file", true},
        {"comment before :main", [](PackBuilder& B) { B.Lines.insert(B.Lines.end() - 1, "# end"); }, 44,
         "expected \":main\" after the fortieth text", true},
        {":main early is a text", [](PackBuilder& B) { B.Lines.insert(B.Lines.begin() + B.TextLine(40), ":main"); },
         44, "expected \":main\" after the fortieth text", true},
        {":main with a blank", [](PackBuilder& B) { B.Lines.back() = ":main "; }, 44,
         "expected \":main\" after the fortieth text", true},
        {"LF line ends", [](PackBuilder& B) { B.LineEnd = "\n"; }, 1, "expected \"Lexovant Language Pack\"", false},
        {"1A inside the texts", [](PackBuilder& B) { B.Lines[B.TextLine(20)] += "\x1A"; }, 23,
         "the file ends before text 21 (BrowseTitleText)", true},
        {"comments up to the end", [](PackBuilder& B) {
             B.Lines.erase(B.Lines.begin() + B.TextLine(1), B.Lines.end());
             B.Lines.insert(B.Lines.end(), {"# a", "# b"});
         }, 5, "the file ends before text 1 (OkButtonText)", true},
    };
    for (const Case& C : Cases) {
        PackBuilder B;
        C.Apply(B);
        TLanguagePack Pack;
        TPackProblem Problem;
        EXPECT_FALSE(Parses(B.Bytes(), Pack, &Problem)) << C.Name;
        EXPECT_EQ(Problem.Line, C.Line) << C.Name;
        EXPECT_EQ(Problem.Reason, C.Reason) << C.Name;
        EXPECT_EQ(IsPack(B.Bytes()), C.PassesQuickTest) << C.Name;
    }
}

TEST(LanguagePack, EscapesDecodeInOnePass)
{
    // Decoding is a single left-to-right pass: "\\\\" becomes one backslash that starts no escape,
    // "\\n" becomes CR LF, and an unknown escape or a lone trailing backslash stays as written.
    const std::pair<const char*, const char*> Cases[] = {
        {"\\#first", "#first"},
        {"a\\:b", "a:b"},
        {"one\\ntwo", "one\r\ntwo"},
        {"back\\\\slash", "back\\slash"},
        {"\\\\n", "\\n"},            // the produced backslash starts nothing
        {"\\\\\\n", "\\\r\n"},
        {"tab\\t", "tab\\t"},         // an unknown escape stays as it is
        {"end\\", "end\\"},           // so does a backslash at the end
        {"\\\\\\", "\\\\"},
        {"%v% and %v%", "%v% and %v%"},
        {"", ""},
    };
    // Texts are checked as pairs of raw line and decoded text, with the raw line printed on a
    // mismatch.
    for (const auto& [Line, Text] : Cases)
        EXPECT_EQ(DecodeEscapes(Line), Text) << Line;

    // Escapes apply to texts only, and a text may begin with "#" through one.
    PackBuilder B;
    // Comments are recognised before escapes are decoded, so a text may start with "#" only
    // through "\\#".
    B.Lines[B.TextLine(1)] = "\\# not a comment\\n";
    TLanguagePack Pack;
    ASSERT_TRUE(Parses(B.Bytes(), Pack));
    EXPECT_EQ(Pack.OkButtonText, "# not a comment\r\n");
}

TEST(LanguagePack, AMissingFileIsAFailedLoadThatLeavesTheSlots)
{
    TLanguagePack Pack;
    Pack.WelcomeText = "kept";
    TPackProblem Problem;
    NativeFileSystem Files;
    EXPECT_FALSE(Pack.LoadFile(Files, "no/such/dir/Missing.lng", &Problem));
    EXPECT_EQ(Problem.Line, 0);
    EXPECT_EQ(Pack.WelcomeText, "kept");
    EXPECT_FALSE(IsLanguagePack(Files, "no/such/dir/Missing.lng"));
}

TEST(LanguagePack, BinaryGarbageIsNotAPack)
{
    std::string Bytes;
    // (I * 7919) % 251 + 1 gives bytes from 1 to 251, so the garbage holds no zero byte, and
    // 300000 of them test that parsing and the quick test reject it without trouble.
    for (unsigned I = 0; I < 300000; ++I)
        Bytes += static_cast<char>((I * 7919u) % 251u + 1u);
    TLanguagePack Pack;
    EXPECT_FALSE(Parses(Bytes, Pack));
    EXPECT_FALSE(IsPack(Bytes));
}

}  // namespace
