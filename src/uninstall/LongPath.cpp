/*
 * Calls GetLongPathNameA, growing the buffer to the reported length when it is too small; a zero
 * result returns Path unchanged.
 */
#include "LongPath.h"

#include <windows.h>

#include <vector>

std::string LongPath(const std::string& Path)
{
    std::vector<char> Buffer(MAX_PATH);
    for (;;) {
        const DWORD Length = GetLongPathNameA(Path.c_str(), Buffer.data(), static_cast<DWORD>(Buffer.size()));
        if (Length == 0)
            return Path;
        if (Length < Buffer.size())
            return std::string(Buffer.data(), Length);
        Buffer.resize(Length + 1);
    }
}
