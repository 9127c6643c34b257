// Arbitrary bytes as the medium's checksum list: the parser either says
// which line is wrong or gives names that stay beside the list with 32
// lower-case hex digits each; what it gives is written back and read again
// unchanged; the reader over a file agrees with the parser.
#include "ChecksumList.h"
#include "EntryName.h"
#include "FileError.h"
#include "MemoryFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    std::map<std::string, std::string> Sums;
    bool Parsed = true;
    try {
        Sums = ParseChecksumList(Text);
    } catch (const ChecksumListError& Error) {
        Parsed = false;
        if (std::string(Error.what()).empty())
            std::abort();
    }

    std::vector<TVolumeSum> Listed;
    for (const auto& [Name, Hex] : Sums) {
        if (Name.empty() || UnsafeNameReason(Name) || Name.find('\\') != std::string::npos)
            std::abort();
        if (Hex.size() != 32 || Hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            std::abort();
        Listed.push_back({Name, Hex});
    }
    if (Parsed && ParseChecksumList(FormatChecksumList(Listed)) != Sums)
        std::abort();

    MemoryFiles Files;
    Files.Files["D:\\" + ChecksumListName] = Text;
    try {
        std::optional<std::map<std::string, std::string>> Read = ReadChecksumList(Files, "D:\\");
        if (!Parsed || !Read || *Read != Sums)
            std::abort();
    } catch (const FileError& Error) {
        if (Parsed || Error.FileName != "D:\\" + ChecksumListName)
            std::abort();
    }
    return 0;
}
