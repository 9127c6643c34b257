/*
 * Converts between a medium's checksum list text and a map from volume file name to lower-case hex
 * checksum, and looks volumes up in that map. FormatChecksumList writes lines in the form
 * ParseChecksumList reads. ReadChecksumList finds the list beside the volumes and checks its size
 * before reading it. It then re-throws parse errors as a FileError naming the list's path.
 * ExpectedSumOf takes the optional map, so a medium without a list yields no expected sum for any
 * volume.
 */
#include "ChecksumList.h"

#include "EntryName.h"
#include "FileError.h"
#include "FileSystem.h"
#include "Unit_Paths.h"

#include <cctype>
#include <cstdint>
#include <memory>

std::string FormatChecksumList(const std::vector<TVolumeSum>& Sums)
{
    std::string Text;
    // Two blanks separate the sum from the name, and every line ends with LF, the last included;
    // no sums give empty text.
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
    // Number counts empty lines too, so an error names the line as an editor shows it; a final LF
    // leaves Begin at Text.size() and ends the loop without an extra empty line.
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
        // Digits counts all leading hex digits, so 33 of them fail here as surely as 31; a line of
        // exactly 34 characters has the blanks but an empty name.
        if (Digits != 32 || Line.compare(32, 2, "  ") != 0 || Line.size() == 34)
            throw Bad("expected 32 hex digits, two blanks and a file name");
        std::string Name = Line.substr(34);
        // A backslash is refused whatever UnsafeNameReason says; PrintableName is used because the
        // name is quoted in the message.
        if (UnsafeNameReason(Name) || Name.find('\\') != std::string::npos)
            throw Bad("\"" + PrintableName(Name) + "\" is not a file name beside the list");
        std::string Hex = Line.substr(0, 32);
        // Lower-casing lets upper-case digits in the list match the lower-case sums the volumes
        // are compared against.
        for (char& C : Hex)
            C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        // Names are compared byte for byte, so names that differ only in case are not duplicates.
        if (!Sums.emplace(Name, Hex).second)
            throw Bad(Name + " is listed twice");
    }
    return Sums;
}

std::optional<std::map<std::string, std::string>> ReadChecksumList(FileSystem& Files, const std::string& MediumDir)
{
    const std::string Path = CombinePath(MediumDir, ChecksumListName);
    if (!Files.FileExists(Path))
        return std::nullopt;
    std::unique_ptr<FileReader> File = Files.OpenRead(Path);
    // The size is checked before reading, so an oversized list is never read into memory;
    // ParseChecksumList's own limit would only catch it afterwards.
    if (File->Size() > static_cast<std::int64_t>(MaxListSize))
        throw FileError("Damaged checksum list", Path, "it is larger than " + std::to_string(MaxListSize) + " bytes");
    try {
        return ParseChecksumList(ReadRest(*File));
    } catch (const ChecksumListError& Error) {
        throw FileError("Damaged checksum list", Path, Error.what());
    }
}

std::optional<std::string> ExpectedSumOf(const std::optional<std::map<std::string, std::string>>& List,
                                         const std::string& VolumeName, const std::string& Path)
{
    if (!List)
        return std::nullopt;
    auto Entry = List->find(VolumeName);
    // Once a list exists, a volume it leaves out is not merely unchecked but refused.
    if (Entry == List->end())
        throw FileError("Damaged volume", Path, "the medium's checksum list does not name it");
    return Entry->second;
}
