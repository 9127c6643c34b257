/*
 * Finds the folder that holds the first data volume. It tries the current directory first, then
 * the running program's folder, and otherwise throws a FileError naming both.
 */
#include "MediumFolder.h"

#include "FileError.h"
#include "ProgramFile.h"
#include "Unit_Paths.h"
#include "VolumeChain.h"

#include <windows.h>

#include <vector>

namespace {

std::string CurrentDirectory()
{
    std::vector<char> Path(MAX_PATH);
    for (;;) {
        DWORD Length = GetCurrentDirectoryA(static_cast<DWORD>(Path.size()), Path.data());
        // When the buffer is too small, GetCurrentDirectoryA returns the size needed including the
        // terminating null, so the buffer grows to that and the call is repeated. A smaller result
        // is the length written.
        if (Length < Path.size())
            return RemoveTrailingBackslash(std::string(Path.data(), Length));
        Path.resize(Length);
    }
}

bool HoldsFirstVolume(const std::string& Dir)
{
    DWORD Attributes = GetFileAttributesA(CombinePath(Dir, VolumeFileName(1)).c_str());
    // A directory carrying the volume's name does not count.
    return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::string FindMediumFolder()
{
    const std::string Current = CurrentDirectory();
    if (HoldsFirstVolume(Current))
        return Current;
    const std::string Beside = ProgramDirectory();
    if (HoldsFirstVolume(Beside))
        return Beside;
    throw FileError("Could not find", VolumeFileName(1),
                    Current == Beside ? "it is not in " + Current
                                      : "it is neither in " + Current + " nor in " + Beside);
}
