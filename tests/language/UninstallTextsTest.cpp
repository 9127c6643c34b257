/*
 * Tests ParseUninstallTexts, which reads the optional ":uninstall" section after ":main" into
 * seven numbered slots and returns Loaded, Absent or Broken. Section builds a whole section of 16
 * lines, and WithSection appends lines to a PackBuilder pack before rendering bytes.
 * TLanguagePack::Parse is checked alongside to show that a missing, whole or broken section never
 * changes whether the main pack loads.
 */
#include "UninstallTexts.h"

#include "LineReader.h"
#include "PackBuilder.h"

#include <gtest/gtest.h>

namespace {

// The section after ":main": the marker, seven texts "Uninstall 1".."7"
// each after a comment, and ":end".
std::vector<std::string> Section()
{
    // 1 marker, plus a comment and a text for each of the seven slots, plus ":end", makes 16
    // lines, so ":end" sits 15 lines after the marker.
    std::vector<std::string> Lines = {":uninstall"};
    for (int Number = 1; Number <= TUninstallTexts::SlotCount; ++Number) {
        Lines.push_back("# " + std::to_string(Number) + " " + TUninstallTexts::SlotName(Number));
        Lines.push_back("Uninstall " + std::to_string(Number));
    }
    Lines.push_back(":end");
    return Lines;
}

// The builder is taken by value, so callers may pass a modified pack, and each call appends to its
// own copy.
std::string WithSection(std::vector<std::string> Section, PackBuilder Pack = {})
{
    Pack.Lines.insert(Pack.Lines.end(), Section.begin(), Section.end());
    return Pack.Bytes();
}

TSectionState Parse(const std::string& Bytes, TUninstallTexts& Texts, TPackProblem* Problem = nullptr)
{
    MemorySource Source(Bytes);
    return ParseUninstallTexts(Source, Texts, Problem);
}

TEST(UninstallTexts, TheSectionFillsTheSevenTextsInOrder)
{
    TUninstallTexts Texts;
    ASSERT_EQ(Parse(WithSection(Section()), Texts), TSectionState::Loaded);
    for (int Number = 1; Number <= TUninstallTexts::SlotCount; ++Number)
        EXPECT_EQ(Texts.Slot(Number), "Uninstall " + std::to_string(Number)) << TUninstallTexts::SlotName(Number);
}

TEST(UninstallTexts, EscapesDecodeAsInTheMainPart)
{
    auto Lines = Section();
    // Index 2 is the first text, after the marker and its comment, so this lands in slot 1,
    // UninstallCaptionText.
    Lines[2] = "\\#1\\nTwo\\\\";
    TUninstallTexts Texts;
    ASSERT_EQ(Parse(WithSection(Lines), Texts), TSectionState::Loaded);
    EXPECT_EQ(Texts.UninstallCaptionText, "#1\r\nTwo\\");
}

TEST(UninstallTexts, APackWithoutTheSectionStillLoadsEverywhere)
{
    for (const std::vector<std::string>& After :
         {std::vector<std::string>{}, {"free text after the end marker"}, {"", ":uninstall"}}) {
        const std::string Bytes = WithSection(After);
        TUninstallTexts Texts;
        EXPECT_EQ(Parse(Bytes, Texts), TSectionState::Absent) << After.size();
        TLanguagePack Pack;
        MemorySource Source(Bytes);
        EXPECT_TRUE(Pack.Parse(Source));
    }
}

TEST(UninstallTexts, TheInstallersLoaderIgnoresTheSectionWholeOrBroken)
{
    auto Broken = Section();
    Broken.pop_back();  // no ":end"
    for (const auto& Lines : {Section(), Broken}) {
        TLanguagePack Pack;
        const std::string Bytes = WithSection(Lines);
        MemorySource Source(Bytes);
        EXPECT_TRUE(Pack.Parse(Source));
        EXPECT_EQ(Pack.UninstallShortcutText, "Text 40");
    }
}

TEST(UninstallTexts, BrokenSectionsNameTheirLine)
{
    const int Marker = static_cast<int>(PackBuilder().Lines.size()) + 1;  // the line of ":uninstall"
    auto NoEnd = Section();
    NoEnd.pop_back();
    auto WrongEnd = Section();
    WrongEnd.back() = ":main";
    auto CommentBeforeEnd = Section();
    CommentBeforeEnd.insert(CommentBeforeEnd.end() - 1, "# one too many");
    auto TextMissing = Section();
    // end() - 3 and end() - 1 remove the seventh comment and text but keep ":end", which then
    // fills the seventh slot, and the missing end marker is reported one line later.
    TextMissing.erase(TextMissing.end() - 3, TextMissing.end() - 1);  // the seventh comment and text
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        int Line;
        std::string Reason;
    } const Cases[] = {
        {"no end marker", NoEnd, Marker + 15, "found the end of the file"},
        {"another line in its place", WrongEnd, Marker + 15, "expected \":end\""},
        {"a comment before it", CommentBeforeEnd, Marker + 15, "expected \":end\""},
        // ":end" is then read as the seventh text.
        {"a text left out", TextMissing, Marker + 14, "found the end of the file"},
        {"only the marker", {":uninstall"}, Marker + 1, "before uninstall text 1 (UninstallCaptionText)"},
    };
    for (const Case& C : Cases) {
        TUninstallTexts Texts;
        TPackProblem Problem;
        EXPECT_EQ(Parse(WithSection(C.Lines), Texts, &Problem), TSectionState::Broken) << C.Name;
        EXPECT_EQ(Problem.Line, C.Line) << C.Name;
        EXPECT_NE(Problem.Reason.find(C.Reason), std::string::npos) << C.Name << ": " << Problem.Reason;
    }
}

TEST(UninstallTexts, APackThatDoesNotLoadHasNoUsableSection)
{
    PackBuilder Pack;
    // With text 3 removed, the main part fails to parse, and the section is then reported Broken
    // even though it is whole itself.
    Pack.Lines.erase(Pack.Lines.begin() + static_cast<std::ptrdiff_t>(Pack.TextLine(3)));
    TUninstallTexts Texts;
    EXPECT_EQ(Parse(WithSection(Section(), Pack), Texts), TSectionState::Broken);
}

TEST(UninstallTexts, TheBuiltInTextsAreWholeAndNameTheLog)
{
    TUninstallTexts Texts = BuiltInUninstallTexts();
    for (int Number = 1; Number <= TUninstallTexts::SlotCount; ++Number)
        EXPECT_FALSE(Texts.Slot(Number).empty()) << TUninstallTexts::SlotName(Number);
    // The built-in "no log" text must keep the "%f%" placeholder.
    EXPECT_NE(Texts.NoLogText.find("%f%"), std::string::npos);
}

}  // namespace
