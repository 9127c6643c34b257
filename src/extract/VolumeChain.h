#pragma once
// The chain of data volumes: Setup.d01, then each volume named by the last
// byte of the one before it.
#include <cstdint>
#include <string>
#include <vector>

class TLogFile;
struct TDataFileOutput;

// "Setup.d0" + N below 10, "Setup.d" + N otherwise (2: Setup.d02, 123:
// Setup.d123).
std::string VolumeFileName(int Number);

class TDataFile;
class FileSystem;

// The total size at the start of the first volume. A volume too short to
// hold it, or a negative one, is damaged: it would end as a success with
// nothing installed.
std::int32_t ReadTotalSize(TDataFile& First);

// Opens the first volume in MediumDir and reads its total size, as the
// extraction will: before anything is changed, a medium that cannot be read
// at all is found out. The FileErrors are those of opening and
// ReadTotalSize.
void CheckFirstVolume(FileSystem& Files, const std::string& MediumDir);

// Next, named as the next volume by the volume Namer, joins Read, the
// numbers of the volumes read so far. A volume read before would be read
// again and again: the chain is damaged.
void AddNextVolume(std::vector<int>& Read, int Next, const std::string& Namer);

struct TChainResult {
    bool Completed = false;        // false: the user gave up at a prompt
    std::int32_t TotalSize = 0;
    std::vector<int> Volumes;      // the numbers of the volumes read, in order
};

// Called once the total size has been copied, with Last the volume being
// read when it was reached. The entries of length 0 that follow it are made
// and logged, whatever deadline cut the last copy short. A file left
// incomplete, or anything else before Last's final byte, means that the
// total size and the entries disagree: a damaged volume (FileError), never
// a success with files missing. False when the user gave up at an
// overwrite prompt.
bool FinishData(TDataFile& Last, TDataFileOutput& Output, bool& OverwriteAll);

// Extracts the whole chain in MediumDir into TargetDir in steps of at most
// StepBudget data bytes, as the extraction does, logging every file. A
// damaged total size, a volume named twice, a missing volume, a damaged
// entry and data that does not add up to the total size are FileErrors.
TChainResult ExtractChain(const std::string& MediumDir, TLogFile& Log, const std::string& TargetDir,
                          TDataFileOutput& Output, std::int32_t StepBudget);
