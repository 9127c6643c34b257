// Arbitrary bytes as a medium (FuzzMedium.h) read back by the media
// builder's --list and --verify, over the in-memory file system: no crash;
// a medium either lists with its files adding up to its total size, or is
// a FileError; the checksum list's verdict on Setup.d01 matches how it was
// made; reading writes nothing (the file system aborts on any writing).
#include "FileError.h"
#include "FuzzMedium.h"
#include "Medium.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string MediumDir = "M:\\medium";
const std::string SourceDir = "S:\\source";

// A medium is read, never written.
class ReadOnlyFiles : public MemoryFiles {
public:
    std::unique_ptr<FileWriter> Create(const std::string&) override { std::abort(); }
    std::unique_ptr<FileWriter> CreateNew(const std::string&) override { std::abort(); }
    void MakeDirectories(const std::string&) override { std::abort(); }
};

void CheckList(ReadOnlyFiles& Files, TListKind List)
{
    TListedMedium Medium;
    try {
        Medium = ListMedium(Files, MediumDir);
    } catch (const FileError&) {
        return;
    }
    // An entry begins in a volume of the medium: the chain may pass over a
    // number (Setup.d01 may name Setup.d04), so the number is no count.
    std::int64_t Sum = 0;
    for (const TListedFile& File : Medium.Files) {
        if (File.Length < 0 || File.Volume < 1 || File.Volume > FuzzVolumeCount ||
            !Files.FileExists(CombinePath(MediumDir, VolumeFileName(File.Volume))))
            std::abort();
        Sum += File.Length;
    }
    if (Medium.VolumeCount > FuzzVolumeCount)
        std::abort();
    if (Sum != Medium.TotalSize || Medium.VolumeCount < 1)
        std::abort();
    if (Medium.Checksums.Listed != (List != TListKind::None))
        std::abort();
    // Setup.d01 is always in the chain; the list's volumes that the chain
    // never reaches are complaints of their own.
    bool Differs = false, FirstDiffers = false, FirstUnlisted = false;
    for (const std::string& Problem : Medium.Checksums.Problems) {
        Differs = Differs || Problem.find(" does not match its checksum in ") != std::string::npos;
        FirstDiffers = FirstDiffers || Problem.starts_with(VolumeFileName(1) + " does not match its checksum in ");
        FirstUnlisted = FirstUnlisted || Problem == VolumeFileName(1) + " is not in " + ChecksumListName;
    }
    if ((List == TListKind::Matching && Differs) || (List == TListKind::WrongFirst && !FirstDiffers) ||
        (List == TListKind::WithoutFirst && !FirstUnlisted))
        std::abort();
}

void CheckVerify(ReadOnlyFiles& Files)
{
    // Its converters are opened once, not once a run.
    static const TMediumNames Names;
    try {
        VerifyMedium(Files, MediumDir, SourceDir, Names);
    } catch (const FileError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < FuzzMediumHeader)
        return 0;
    ReadOnlyFiles Files;
    const TFuzzMedium Medium = PlaceFuzzMedium(Files, MediumDir, Data, Size);
    Files.Files[SourceDir + "\\a"] = "hello";
    Files.Files[SourceDir + "\\d\\f.txt"] = "abc";
    CheckList(Files, Medium.List);
    CheckVerify(Files);
    return 0;
}
