#include "ChecksumList.h"

#include "EntryName.h"

#include <cctype>

std::string FormatChecksumList(const std::vector<TVolumeSum>& Sums)
{
    std::string Text;
    for (const TVolumeSum& Sum : Sums)
        Text += Sum.Hex + "  " + Sum.Name + "\n";
    return Text;
}

namespace {

bool IsHex(char C)
{
    return std::isxdigit(static_cast<unsigned char>(C)) != 0;
}

}  // namespace

std::map<std::string, std::string> ParseChecksumList(const std::string& Text)
{
    if (Text.size() > MaxListSize)
        throw ChecksumListError("the list is larger than " + std::to_string(MaxListSize) + " bytes");
    std::map<std::string, std::string> Sums;
    std::size_t Begin = 0;
    for (int Number = 1; Begin < Text.size(); ++Number) {
        std::size_t End = Text.find('\n', Begin);
        if (End == std::string::npos)
            End = Text.size();
        std::string Line = Text.substr(Begin, End - Begin);
        Begin = End + 1;
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        if (Line.empty())
            continue;
        auto Bad = [&](const std::string& Why) {
            return ChecksumListError("line " + std::to_string(Number) + ": " + Why);
        };
        std::size_t Digits = 0;
        while (Digits < Line.size() && IsHex(Line[Digits]))
            ++Digits;
        if (Digits != 32 || Line.compare(32, 2, "  ") != 0 || Line.size() == 34)
            throw Bad("expected 32 hex digits, two blanks and a file name");
        std::string Name = Line.substr(34);
        if (UnsafeNameReason(Name) || Name.find('\\') != std::string::npos)
            throw Bad("\"" + PrintableName(Name) + "\" is not a file name beside the list");
        std::string Hex = Line.substr(0, 32);
        for (char& C : Hex)
            C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        if (!Sums.emplace(Name, Hex).second)
            throw Bad(Name + " is listed twice");
    }
    return Sums;
}
