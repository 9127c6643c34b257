#include "Encoding.h"

#include <cstddef>

namespace {

const char* const Fix = "save it as Windows-1252 with CR LF line ends";

// The installer's reading stops at the first 1A byte.
std::string ReadPart(const std::string& Bytes)
{
    return Bytes.substr(0, Bytes.find('\x1A'));
}

bool StartsWith(const std::string& Bytes, const char* Prefix, std::size_t Size)
{
    return Bytes.compare(0, Size, Prefix, Size) == 0;
}

// The length of the UTF-8 sequence of two or more bytes at Bytes[At], or 0
// when none starts there. Overlong forms and surrogates do not count.
std::size_t Utf8SequenceAt(const std::string& Bytes, std::size_t At)
{
    auto Byte = [&](std::size_t I) { return I < Bytes.size() ? static_cast<unsigned char>(Bytes[I]) : 0u; };
    auto Continuation = [&](std::size_t I) { return (Byte(I) & 0xC0) == 0x80; };
    unsigned Lead = Byte(At);
    if (Lead >= 0xC2 && Lead <= 0xDF)
        return Continuation(At + 1) ? 2 : 0;
    if (Lead >= 0xE0 && Lead <= 0xEF) {
        unsigned Second = Byte(At + 1);
        if ((Lead == 0xE0 && Second < 0xA0) || (Lead == 0xED && Second >= 0xA0))
            return 0;
        return Continuation(At + 1) && Continuation(At + 2) ? 3 : 0;
    }
    if (Lead >= 0xF0 && Lead <= 0xF4) {
        unsigned Second = Byte(At + 1);
        if ((Lead == 0xF0 && Second < 0x90) || (Lead == 0xF4 && Second >= 0x90))
            return 0;
        return Continuation(At + 1) && Continuation(At + 2) && Continuation(At + 3) ? 4 : 0;
    }
    return 0;
}

// The line (counted as the installer counts, at CR) of the first non-ASCII
// character when every byte of 80 hex and above belongs to a UTF-8 sequence;
// 0 when the text is plain ASCII or not UTF-8.
int FirstUtf8Line(const std::string& Text)
{
    int Line = 1, First = 0;
    for (std::size_t I = 0; I < Text.size();) {
        unsigned char C = static_cast<unsigned char>(Text[I]);
        if (C < 0x80) {
            if (C == '\r')
                ++Line;
            ++I;
            continue;
        }
        std::size_t Length = Utf8SequenceAt(Text, I);
        if (Length == 0)
            return 0;
        if (First == 0)
            First = Line;
        I += Length;
    }
    return First;
}

// The line (counted at CR) whose end is an LF without a CR before it; 0
// when there is none.
int FirstLoneLfLine(const std::string& Text)
{
    int Line = 1;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\r')
            ++Line;
        else if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            return Line;
    }
    return 0;
}

}  // namespace

std::vector<TFinding> EncodingFindings(const std::string& Bytes)
{
    const std::string Text = ReadPart(Bytes);
    if (StartsWith(Bytes, "\xEF\xBB\xBF", 3))
        return {{TFinding::Failure, 1,
                 std::string("the file begins with a UTF-8 byte-order mark (it was saved as UTF-8): ") + Fix}};
    // UTF-16 with its byte-order mark, or without one: the header's first
    // letter then has a zero byte beside it.
    if (StartsWith(Bytes, "\xFF\xFE", 2) || (Bytes.size() >= 2 && Bytes[0] != 0 && Bytes[1] == 0))
        return {{TFinding::Failure, 1, std::string("the file is in UTF-16 (little-endian): ") + Fix}};
    if (StartsWith(Bytes, "\xFE\xFF", 2) || (Bytes.size() >= 2 && Bytes[0] == 0 && Bytes[1] != 0))
        return {{TFinding::Failure, 1, std::string("the file is in UTF-16 (big-endian): ") + Fix}};

    std::vector<TFinding> Findings;
    if (Text.find('\r') == std::string::npos && Text.find('\n') != std::string::npos)
        return {{TFinding::Failure, 1,
                 std::string("the lines end in LF only, so the installer reads the whole file as one line: ") + Fix}};
    if (int Line = FirstLoneLfLine(Text))
        Findings.push_back({TFinding::Warning, Line,
                            std::string("this line holds an LF without a CR, which the installer takes as part of the "
                                        "line, not as its end: ") +
                                Fix});
    if (int Line = FirstUtf8Line(Text))
        Findings.push_back({TFinding::Warning, Line,
                            std::string("the text is valid UTF-8 with non-ASCII characters from this line on, so the "
                                        "file was most likely saved as UTF-8 and the wizard would show two odd "
                                        "characters for each accented one: ") +
                                Fix});
    return Findings;
}

std::string Windows1252ToUtf8(const std::string& Text)
{
    // 80..9F hex; 0 where Windows-1252 defines no character.
    static const char16_t High[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    std::string Out;
    Out.reserve(Text.size());
    for (unsigned char C : Text) {
        char32_t Code = C;
        if (C >= 0x80 && C < 0xA0)
            Code = High[C - 0x80] ? High[C - 0x80] : 0xFFFD;
        if (Code < 0x80) {
            Out += static_cast<char>(Code);
        } else if (Code < 0x800) {
            Out += static_cast<char>(0xC0 | (Code >> 6));
            Out += static_cast<char>(0x80 | (Code & 0x3F));
        } else {
            Out += static_cast<char>(0xE0 | (Code >> 12));
            Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Code & 0x3F));
        }
    }
    return Out;
}
