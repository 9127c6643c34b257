#pragma once
// The extraction's steps on the chain of volumes: open Setup.d01, copy
// pieces, change volumes, finish the data. Portable, so that the real steps
// run natively under the real sequence; the dialog's steps
// (Unit_ExtractThread) add the bar, the volume prompt and the closing.
#include "ExtractSequence.h"
#include "Unit_DataFile.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileSystem;
class ExtractQuestions;
class TLogFile;

class TChainSteps : public TExtractSteps {
public:
    // Volumes are opened in MediumDir ("" for the current directory)
    // through Files, each checked against the medium's checksum list when
    // it has one; a copy piece gives the thread back after about PieceTime
    // (one already passed makes every piece as short as it can be).
    TChainSteps(FileSystem& Files, ExtractQuestions& Questions, std::string OverwriteText, TLogFile& Log,
                std::string TargetDir, std::string MediumDir, std::chrono::steady_clock::duration PieceTime);
    ~TChainSteps() override;

    TExtractCounts Counts;
    bool OverwriteAll = false;  // Yes to all at an overwrite prompt

    void InitExtraction() override;
    void CopyPiece(std::int32_t Budget, bool EndsStep) override;
    void NextVolume() override;
    void EndOfData() override;

protected:
    // The worker is held: the bar must wait with it.
    virtual bool Held() { return false; }
    // Waits until the volume number Number at Path is there, asking the
    // user; false when the user gave up.
    virtual bool WaitForVolume(int Number, const std::string& Path) = 0;
    // The volume at Path was opened (a log of the run may say so).
    virtual void VolumeOpened(const std::string& /*Path*/) {}

    FileSystem& Files;

private:
    std::unique_ptr<TDataFile> Open(const std::string& Name);

    TLogFile& Log;
    std::string TargetDir, MediumDir;
    std::optional<std::map<std::string, std::string>> Sums;  // the medium's checksum list, if it has one
    std::chrono::steady_clock::duration PieceTime;
    std::vector<int> VolumesRead;  // the numbers of the volumes opened so far
    TDataFileOutput Output;
    // Declared after Output, which a volume writes through: goes first.
    std::unique_ptr<TDataFile> DataFile;
};
