/*
 * Follows the chain of data volumes Setup.d01, Setup.d02 and so on through TDataFile. It reads the
 * total size from the first volume and copies step budgets until that total is reached. Whenever a
 * volume's data runs out, it moves on to the volume named by that volume's last byte. FinishData
 * then judges what follows the total. The numbers already read are kept, so a chain that loops is
 * refused. CheckFirstVolume applies the same total-size rules to volume 1 without making a
 * TDataFile.
 */
#include "VolumeChain.h"

#include "FileError.h"
#include "FileSystem.h"
#include "Unit_DataFile.h"
#include "Unit_Paths.h"

#include <algorithm>
#include <memory>

std::string VolumeFileName(int Number)
{
    // 1 gives Setup.d01 and 12 gives Setup.d12; numbers from 100 on give three digits.
    return (Number < 10 ? "Setup.d0" : "Setup.d") + std::to_string(Number);
}

namespace {

// The total size's rules, for a volume read in full and for one checked
// before the extraction.
std::int32_t CheckedTotal(bool Complete, std::int32_t Total, const std::string& Name)
{
    if (!Complete)
        throw FileError("Damaged volume", Name, "it is too short to hold the total size");
    if (Total < 0)
        throw FileError("Damaged volume", Name, "its total size is negative");
    return Total;
}

}  // namespace

std::int32_t ReadTotalSize(TDataFile& First)
{
    std::int32_t Total = 0;
    bool Complete = First.ReadLong(Total);
    return CheckedTotal(Complete, Total, First.Name());
}

void CheckFirstVolume(FileSystem& Files, const std::string& MediumDir)
{
    std::unique_ptr<FileReader> First = Files.OpenRead(CombinePath(MediumDir, VolumeFileName(1)));
    unsigned char Bytes[4] = {};
    std::size_t Got = 0;
    // Read may return fewer bytes than asked, so the loop reads until four bytes arrive or a read
    // returns none.
    while (Got < 4)
        if (std::size_t Read = First->Read(reinterpret_cast<char*>(Bytes) + Got, 4 - Got))
            Got += Read;
        else
            break;
    // As TDataFile reads it: the four bytes lie before the volume's last.
    bool Complete = Got == 4 && First->Size() >= 5;
    // Little endian, as ReadLong assembles it.
    auto Bits = std::uint32_t(Bytes[0]) | std::uint32_t(Bytes[1]) << 8 | std::uint32_t(Bytes[2]) << 16 |
                std::uint32_t(Bytes[3]) << 24;
    CheckedTotal(Complete, static_cast<std::int32_t>(Bits), First->Name());
}

void AddNextVolume(std::vector<int>& Read, int Next, const std::string& Namer)
{
    // A volume read before would start a loop, so it is refused; the error names the volume that
    // points back to it.
    if (std::find(Read.begin(), Read.end(), Next) != Read.end())
        throw FileError("Damaged volume", Namer,
                        "it names " + VolumeFileName(Next) + ", which was read before, as the next volume");
    Read.push_back(Next);
}

bool FinishData(TDataFile& Last, TDataFileOutput& Output, bool& OverwriteAll)
{
    // Bytes still due mean the total ends in the middle of a file.
    if (Output.BytesLeft > 0)
        throw FileError("Damaged volume", Last.Name(),
                        "the total size ends " + std::to_string(Output.BytesLeft) + " bytes before the end of " +
                            Output.OutputPath);
    // A budget of 0 takes the entries of length 0 and nothing else.
    std::int32_t Done = 0;
    if (!Last.CopyFiles(0, OverwriteAll, Done))
        return false;
    // Once the empty entries are taken, any byte left before the last one is data beyond the
    // total.
    if (Last.HoldsData())
        throw FileError("Damaged volume", Last.Name(), "it holds data after the total size is reached");
    return true;
}

TChainResult ExtractChain(const std::string& MediumDir, TLogFile& Log, const std::string& TargetDir,
                          TDataFileOutput& Output, std::int32_t StepBudget)
{
    auto Open = [&](int Number) {
        return std::make_unique<TDataFile>(CombinePath(MediumDir, VolumeFileName(Number)), Log, TargetDir, Output);
    };
    TChainResult Result;
    Result.Volumes.push_back(1);
    std::unique_ptr<TDataFile> Volume = Open(1);
    Result.TotalSize = ReadTotalSize(*Volume);

    bool OverwriteAll = false;
    std::int64_t Sum = 0;
    // A budget of 0 or less becomes 1, so every pass copies something or moves on.
    StepBudget = std::max<std::int32_t>(StepBudget, 1);
    while (Sum < Result.TotalSize) {
        // Never past the total: what follows it is for FinishData to judge.
        const auto Budget = static_cast<std::int32_t>(std::min<std::int64_t>(StepBudget, Result.TotalSize - Sum));
        std::int32_t Done = 0;
        // False means the user gave up at an overwrite prompt, and Completed stays false.
        if (!Volume->CopyFiles(Budget, OverwriteAll, Done))
            return Result;
        Sum += Done;
        // The volume's data ran out before the step's budget: on to the next.
        if (Done < Budget && Sum < Result.TotalSize) {
            std::int32_t Next = 0;
            Volume->ReadByte(Next);
            AddNextVolume(Result.Volumes, Next, Volume->Name());
            // The old volume is closed before the next one is opened.
            Volume.reset();
            Volume = Open(Next);
        }
    }
    // The volume judged is the last one opened, and OverwriteAll carries over, so Yes to all also
    // covers the empty files that follow.
    if (!FinishData(*Volume, Output, OverwriteAll))
        return Result;
    Result.Completed = true;
    return Result;
}
