// The memo's own word wrapping, measured in the font of a real device
// context: where lines break, and that only line breaks are added.
#include "LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LineBreaks : public testing::Test {
protected:
    void SetUp() override
    {
        Dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(Dc, nullptr);
        SelectObject(Dc, GetStockObject(DEFAULT_GUI_FONT));
    }
    void TearDown() override { DeleteDC(Dc); }

    int Extent(const std::string& Text) const
    {
        SIZE Size{};
        GetTextExtentPoint32A(Dc, Text.c_str(), static_cast<int>(Text.size()), &Size);
        return Size.cx;
    }
    static std::string WithoutAddedBreaks(std::string Text, const std::string& Original)
    {
        // Original has no CR LF of its own in the cases that use this.
        EXPECT_EQ(Original.find("\r\n"), std::string::npos);
        for (std::string::size_type At; (At = Text.find("\r\n")) != std::string::npos;)
            Text.erase(At, 2);
        return Text;
    }

    HDC Dc = nullptr;
};

TEST_F(LineBreaks, WhereTheLinesBreak)
{
    struct TCase {
        const char* Text;
        const char* WidthOf;  // the line width is this text's extent
        const char* Expected;
    };
    const TCase Cases[] = {
        {"", "aaaa", ""},
        {"aaaa bbbb", "aaaa bbbb", "aaaa bbbb"},                         // fits as it is
        {"aaaa bbbb cccc", "aaaa bbbb", "aaaa bbbb \r\ncccc"},           // after the last fitting word
        {"aaaa bbbb cccc", "aaaa bbbb ", "aaaa bbbb \r\ncccc"},
        {"aaaa    bbbb", "aaaa", "aaaa    \r\nbbbb"},                     // the blanks stay on the line
        {"aaaa\r\n\r\nbbbb cccc", "bbbb", "aaaa\r\n\r\nbbbb \r\ncccc"},   // paragraphs stay apart
        {"aaaa bbbb\r\n", "aaaa", "aaaa \r\nbbbb\r\n"},
        {"aaaa bbbb cccc dddd", "aaaa bbbb", "aaaa bbbb \r\ncccc dddd"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(BreakIntoLines(Dc, Case.Text, Extent(Case.WidthOf)), Case.Expected) << Case.Text;
    EXPECT_EQ(BreakIntoLines(Dc, "aaaa bbbb", 0), "aaaa bbbb") << "no width: as it is";
}

TEST_F(LineBreaks, AWordWiderThanTheLineIsCutWhereItStopsFitting)
{
    const std::string Word = "abcdefghijklmnopqrstuvwxyz";
    int Width = Extent("abcdefg");
    std::string Lines = BreakIntoLines(Dc, Word, Width);
    EXPECT_EQ(WithoutAddedBreaks(Lines, Word), Word);
    std::string::size_type Start = 0;
    int Count = 0;
    for (std::string::size_type End; Start <= Lines.size(); Start = End + 2, ++Count) {
        End = Lines.find("\r\n", Start);
        if (End == std::string::npos)
            End = Lines.size();
        std::string Line = Lines.substr(Start, End - Start);
        EXPECT_FALSE(Line.empty());
        EXPECT_LE(Extent(Line), Width) << Line;
        if (End == Lines.size())
            break;
    }
    EXPECT_GE(Count, 3);
    // Narrower than one letter: one letter a line, never an empty one.
    EXPECT_EQ(BreakIntoLines(Dc, "abc", 1), "a\r\nb\r\nc");
}

TEST_F(LineBreaks, ALongParagraphKeepsEveryCharacter)
{
    std::string Text;
    while (Text.size() < 100000)
        Text += "licensee may install the software ";
    int Width = Extent("licensee may install the software on one");
    std::string Lines = BreakIntoLines(Dc, Text, Width);
    EXPECT_EQ(WithoutAddedBreaks(Lines, Text), Text);
    EXPECT_GT(Lines.size(), Text.size() + 2 * 2000);
}

}  // namespace
