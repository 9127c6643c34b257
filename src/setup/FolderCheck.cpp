#include "FolderCheck.h"

#include "DirectoryPath.h"
#include "FolderPaths.h"
#include "LinkTarget.h"
#include "ShellFolders.h"
#include "Unit_Paths.h"

namespace {

// Makes Dir and every missing directory above it; true when Dir was made.
bool MakeDirectory(const std::string& Dir)
{
    return MakeSureDirectoryPathExists(Dir) && CreateDirectoryA(Dir.c_str(), nullptr);
}

}  // namespace

bool FolderCheck(const std::string& Path)
{
    // A directory that is a junction or symbolic link, which whoever made
    // it can point anywhere, is no place to install into.
    if (DirectoryExists(Path))
        return !LinkTarget(Path);
    // Made absolute first: a ".." in the path would otherwise have the undo
    // below remove a directory that was there before. A trailing backslash
    // names the directory before it.
    const std::string Dir = RemoveTrailingBackslash(FullPathName(Path));
    TSplitPath Split = SplitExistingPath(Dir, DirectoryExists);
    const bool Made = MakeDirectory(Dir);
    // Undo what was made, deepest first; a removal that fails is left.
    for (std::string Missing = Split.Missing; !Missing.empty();) {
        RemoveDirectoryA(CombinePath(Split.Existing, Missing).c_str());
        std::string::size_type Cut = Missing.rfind('\\');
        Missing.resize(Cut == std::string::npos ? 0 : Cut);
    }
    return Made;
}

std::optional<std::string> CheckedInstallDir(const std::string& Typed)
{
    if (!FolderCheck(Typed))
        return std::nullopt;
    const std::string Full = FullPathName(Typed);
    if (Full.empty())
        return std::nullopt;
    return RemoveTrailingBackslash(Full);
}

std::optional<std::string> CheckedProgFolder(const std::string& Typed, HWND Owner)
{
    if (!FolderCheck(CombinePath(GetProgramsFolder(Owner), Typed)))
        return std::nullopt;
    return RemoveTrailingBackslash(Typed);
}
