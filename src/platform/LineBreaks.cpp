#include "LineBreaks.h"

#include <algorithm>

namespace {

// How many characters of Line fit into Width: measured over a slice a
// little longer than a line, never over the rest of the paragraph.
std::size_t FittingLength(HDC Dc, const char* Line, std::size_t Length, int Width, std::size_t Slice)
{
    for (;;) {
        int Count = static_cast<int>(std::min(Slice, Length));
        int Fit = 0;
        SIZE Extent{};
        if (!GetTextExtentExPointA(Dc, Line, Count, Width, &Fit, nullptr, &Extent))
            return Length;  // unmeasurable: the control wraps it itself
        if (Fit < Count || static_cast<std::size_t>(Count) == Length)
            return static_cast<std::size_t>(Fit);
        Slice *= 2;
    }
}

// Where the line that starts at Line ends when its first Fit characters
// fit (Fit < Length): after the last blank up to the first character that
// does not fit (a blank may overhang), with the blanks that follow it.
std::size_t LineEnd(const char* Line, std::size_t Length, std::size_t Fit)
{
    std::size_t End = Fit + 1;
    while (End > 0 && Line[End - 1] != ' ')
        --End;
    if (End > 0) {
        while (End < Length && Line[End] == ' ')
            ++End;
        return End;
    }
    // One word wider than the line: cut where it stops fitting (one
    // character at least), never between the bytes of a double-byte one.
    std::size_t Cut = std::max<std::size_t>(Fit, 1);
    while (End < Cut) {
        std::size_t Next = End + (IsDBCSLeadByte(static_cast<BYTE>(Line[End])) ? 2 : 1);
        if (Next > Cut && End > 0)
            break;
        End = Next;
    }
    return std::min(End, Length);
}

}  // namespace

std::string BreakIntoLines(HDC Dc, const std::string& Text, int Width)
{
    if (Width <= 0)
        return Text;
    TEXTMETRICA Metrics{};
    GetTextMetricsA(Dc, &Metrics);
    std::size_t Slice = 2 * static_cast<std::size_t>(Width / std::max<LONG>(Metrics.tmAveCharWidth, 1)) + 16;
    std::string Result;
    Result.reserve(Text.size() + Text.size() / 16);
    std::size_t Start = 0;
    while (Start <= Text.size()) {
        std::size_t Stop = Text.find("\r\n", Start);
        if (Stop == std::string::npos)
            Stop = Text.size();
        const char* Paragraph = Text.data() + Start;
        std::size_t Left = Stop - Start;
        while (Left > 0) {
            std::size_t Fit = FittingLength(Dc, Paragraph, Left, Width, Slice);
            if (Fit >= Left) {
                Result.append(Paragraph, Left);
                break;
            }
            std::size_t End = LineEnd(Paragraph, Left, Fit);
            Result.append(Paragraph, End);
            Paragraph += End;
            Left -= End;
            if (Left > 0)
                Result += "\r\n";
        }
        if (Stop == Text.size())
            break;
        Result += "\r\n";
        Start = Stop + 2;
    }
    return Result;
}
