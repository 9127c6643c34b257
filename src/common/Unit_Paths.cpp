/*
 * String helpers for backslash paths that never look at the file system.
 */
#include "Unit_Paths.h"

std::string RemoveTrailingBackslash(const std::string& Path)
{
    if (Path.empty() || Path.back() != '\\')
        return Path;
    // A three-character drive root keeps its backslash, so "C:\" stays as it is, while "C:\A\"
    // becomes "C:\A".
    if (Path.size() == 3 && Path[1] == ':')
        return Path;
    return Path.substr(0, Path.size() - 1);
}

std::string CombinePath(const std::string& Dir, const std::string& Name)
{
    if (Dir.empty() || Dir.back() == '\\')
        return RemoveTrailingBackslash(Dir + Name);
    return RemoveTrailingBackslash(Dir + "\\" + Name);
}

bool IsAbsolute(const std::string& Path)
{
    bool DrivePath = Path.size() >= 3 && Path[1] == ':' && Path[2] == '\\';
    return DrivePath || Path.starts_with("\\\\");
}

std::string DirectoryOf(const std::string& Path)
{
    // A colon also cuts, so "C:f" gives "C:".
    const std::string::size_type Cut = Path.find_last_of("\\:");
    return Cut == std::string::npos ? std::string() : RemoveTrailingBackslash(Path.substr(0, Cut + 1));
}
