#include "LinkTarget.h"

#include "DirectoryPath.h"
#include "FileHandle.h"
#include "FindFile.h"

#include <windows.h>

namespace {

// The path that opening Path reaches, every link on the way followed;
// nothing when it cannot be opened. No access is asked for, so a file in
// use opens too.
std::optional<std::string> FinalPath(const std::string& Path)
{
    FileHandle Entry(CreateFileA(Path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!Entry.Valid())
        return std::nullopt;
    char Buffer[MAX_PATH * 4];
    DWORD Length = GetFinalPathNameByHandleA(Entry.Get(), Buffer, sizeof Buffer, FILE_NAME_NORMALIZED);
    if (Length == 0 || Length >= sizeof Buffer)
        return std::nullopt;
    std::string Final(Buffer, Length);
    if (Final.starts_with("\\\\?\\UNC\\"))
        return "\\" + Final.substr(7);
    if (Final.starts_with("\\\\?\\"))
        return Final.substr(4);
    return Final;
}

bool SameName(const std::string& A, const std::string& B)
{
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, A.c_str(), static_cast<int>(A.size()), B.c_str(),
                          static_cast<int>(B.size())) == CSTR_EQUAL;
}

// "C:\A\B" gives "C:\A" and "B"; a root keeps its backslash: "C:\".
std::pair<std::string, std::string> SplitLast(const std::string& Path)
{
    std::string::size_type Cut = Path.rfind('\\');
    if (Cut == std::string::npos)
        return {"", Path};
    std::string Parent = Path.substr(0, Cut);
    if (Parent.size() == 2 && Parent[1] == ':')
        Parent += '\\';
    return {Parent, Path.substr(Cut + 1)};
}

std::string WithoutTrailingBackslash(std::string Path)
{
    if (Path.size() > 3 && Path.back() == '\\')
        Path.pop_back();
    return Path;
}

}  // namespace

std::optional<std::string> LinkTarget(const std::string& Path)
{
    const std::string Full = WithoutTrailingBackslash(FullPathName(Path));
    const auto [Parent, Name] = SplitLast(Full);
    if (Name.empty() || Parent.empty())
        return std::nullopt;  // a root is where it is
    std::optional<std::string> Reached = FinalPath(Full);
    if (!Reached) {
        // Windows shows a link whose target is missing by its attribute.
        DWORD Attributes = GetFileAttributesA(Full.c_str());
        if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return std::string();
        // Wine shows such a host link as no entry at all; only its
        // directory search tells that the name is taken, by finding no
        // more entries where a free name finds no file.
        FindFile Self(Full);
        if (!Self.Found() && GetLastError() == ERROR_NO_MORE_FILES)
            return std::string();
        return std::nullopt;
    }
    // The parent is compared by what it reaches too, so that links above
    // Path, and the different spellings of one drive, count for nothing.
    std::optional<std::string> ParentReached = FinalPath(Parent);
    const auto [ReachedParent, ReachedName] = SplitLast(*Reached);
    if (!ParentReached || !SameName(WithoutTrailingBackslash(ReachedParent), WithoutTrailingBackslash(*ParentReached)))
        return Reached;
    if (SameName(ReachedName, Name))
        return std::nullopt;
    // A short name ("PROGRA~1") reaches its own long name; a link to a
    // neighbour keeps its own name in the directory.
    FindFile Self(Full);
    if (Self.Found() && SameName(Self.Data().cFileName, ReachedName))
        return std::nullopt;
    return Reached;
}
