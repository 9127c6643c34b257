/*
 * Runs the extraction's steps over the chain of data volumes. InitExtraction must come first: it
 * reads the medium's checksum list and opens volume 1. CopyPiece copies from the open volume
 * within a budget and a time slice. NextVolume follows the number stored in a volume to the next
 * file, and EndOfData finishes the last volume. Counts carries each step's outcome back to the
 * sequence.
 */
#include "ChainSteps.h"

#include "ChecksumList.h"
#include "FileSystem.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"
#include "VolumeChain.h"

TChainSteps::TChainSteps(FileSystem& Files, ExtractQuestions& Questions, std::string OverwriteText, TLogFile& Log,
                         std::string TargetDir, std::string MediumDir, std::chrono::steady_clock::duration PieceTime)
    : Files(Files), Log(Log), TargetDir(std::move(TargetDir)), MediumDir(std::move(MediumDir)), PieceTime(PieceTime),
      Output(Files, Questions, std::move(OverwriteText))
{
}

TChainSteps::~TChainSteps() = default;

std::unique_ptr<TDataFile> TChainSteps::Open(const std::string& Name)
{
    const std::string Path = CombinePath(MediumDir, Name);
    // The expected checksum is looked up by the volume's name in the list read at InitExtraction.
    auto Volume = std::make_unique<TDataFile>(Path, Log, TargetDir, Output, ExpectedSumOf(Sums, Name, Path));
    VolumeOpened(Path);
    return Volume;
}

void TChainSteps::InitExtraction()
{
    // Reset for each run, so that an earlier run's Yes to all or abort does not carry over.
    OverwriteAll = Counts.VolumeMissing = Counts.CopyAborted = false;
    Log.BeginProgramFiles();
    Sums = ReadChecksumList(Files, MediumDir);
    DataFile = Open(VolumeFileName(1));
    VolumesRead = {1};
    Counts.TotalSize = ReadTotalSize(*DataFile);
    Counts.VolumeExhausted = !DataFile->HoldsData();
}

void TChainSteps::CopyPiece(std::int32_t Budget, bool EndsStep)
{
    bool Ok = DataFile->CopyFiles(Budget, OverwriteAll, Counts.StepDone, std::chrono::steady_clock::now() + PieceTime);
    Counts.CopyAborted = !Ok;
    Counts.VolumeExhausted = !DataFile->HoldsData();
    // The bar moves only when a piece that ends a step used its whole budget without an abort and
    // the worker is not held.
    Counts.BarMoved = Ok && EndsStep && Counts.StepDone == Budget && !Held();
    if (Counts.BarMoved)
        StepProgress();
}

void TChainSteps::NextVolume()
{
    std::int32_t Number = 0;
    DataFile->ReadByte(Number);
    AddNextVolume(VolumesRead, Number, DataFile->Name());
    // The current volume is checked and released before the user may be asked for the next one.
    DataFile->CheckSum();
    DataFile.reset();
    const std::string Name = VolumeFileName(Number);
    Counts.VolumeMissing = !WaitForVolume(Number, CombinePath(MediumDir, Name));
    if (Counts.VolumeMissing)
        return;
    DataFile = Open(Name);
    Counts.VolumeExhausted = !DataFile->HoldsData();
}

void TChainSteps::EndOfData()
{
    Counts.CopyAborted = !FinishData(*DataFile, Output, OverwriteAll);
    // The last volume's checksum, before the extraction may end with OK.
    if (!Counts.CopyAborted)
        DataFile->CheckSum();
}
