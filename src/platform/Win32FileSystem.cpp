/*
 * Implements NativeFileSystem over Win32. Most calls pass straight to shared helpers. ListFiles
 * walks a directory tree itself, and Create explains failures that the system reports only
 * vaguely. ListUnder recurses through subdirectories and collects paths relative to the listed
 * root, joined with backslashes.
 */
#include "NativeFileSystem.h"

#include "DirectoryPath.h"
#include "FileError.h"
#include "FileStream.h"
#include "FindFile.h"
#include "LinkTarget.h"
#include "SystemMessage.h"
#include "Unit_Paths.h"

#include <windows.h>

#include <optional>

namespace {

void ListUnder(const std::string& Root, const std::string& Relative, std::vector<std::string>& Files)
{
    std::string Dir = Relative.empty() ? Root : CombinePath(Root, Relative);
    FindFile Search(CombinePath(Dir, "*"));
    if (!Search.Found()) {
        // An empty directory, or a search that finds nothing, ends quietly; any other error stops
        // the whole listing.
        DWORD Error = GetLastError();
        if (Error != ERROR_FILE_NOT_FOUND && Error != ERROR_NO_MORE_FILES)
            throw FileError("Could not list", Dir, SystemMessage(Error));
        return;
    }
    do {
        std::string Name = Search.Data().cFileName;
        if (Name == "." || Name == "..")
            continue;
        // For example, Root C:\A, Relative B and a file c.txt give B\c.txt.
        std::string Path = Relative.empty() ? Name : Relative + "\\" + Name;
        if (Search.IsDirectory())
            ListUnder(Root, Path, Files);
        else
            Files.push_back(Path);
    } while (Search.Next());
}

// Why a file Path cannot be created when something stands where it or one
// of its directories should be; nothing when nothing does. Asked only after
// a creation failed.
std::optional<std::string> InTheWay(const std::string& Path)
{
    // Each prefix up to a backslash is tested: for C:\X\y.txt these are C: and C:\X. A leading
    // backslash gives an empty prefix, which is skipped.
    for (std::string::size_type Cut = Path.find('\\'); Cut != std::string::npos; Cut = Path.find('\\', Cut + 1)) {
        std::string Dir = Path.substr(0, Cut);
        DWORD Attributes = Dir.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(Dir.c_str());
        if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return "the file " + Dir + " is in the way";
    }
    // The path itself being a directory also blocks the file.
    if (DirectoryExists(Path))
        return std::string("a directory of that name is in the way");
    return std::nullopt;
}

}  // namespace

std::unique_ptr<FileReader> NativeFileSystem::OpenRead(const std::string& Path)
{
    return OpenFileForReading(Path);
}

std::unique_ptr<FileWriter> NativeFileSystem::Create(const std::string& Path)
{
    try {
        return CreateFileForWriting(Path);
    } catch (const FileError&) {
        // The system says only "Path not found" or "Access denied".
        if (std::optional<std::string> Reason = InTheWay(Path))
            throw FileError("Could not create", Path, *Reason);
        // When nothing is found in the way, the system's own error goes out unchanged.
        throw;
    }
}

std::unique_ptr<FileWriter> NativeFileSystem::CreateNew(const std::string& Path)
{
    return CreateNewFileForWriting(Path);
}

void NativeFileSystem::MakeDirectories(const std::string& Path)
{
    MakeSureDirectoryPathExists(Path);
}

bool NativeFileSystem::FileExists(const std::string& Path)
{
    DWORD Attributes = GetFileAttributesA(Path.c_str());
    // A directory does not count as a file.
    return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::int32_t NativeFileSystem::FileStamp(const std::string& Path)
{
    return FileStampOf(Path);
}

std::optional<std::string> NativeFileSystem::LinkTarget(const std::string& Path)
{
    return ::LinkTarget(Path);
}

std::vector<std::string> NativeFileSystem::ListFiles(const std::string& Dir)
{
    // A missing directory is an error here rather than an empty list.
    if (!DirectoryExists(Dir))
        throw FileError("Could not list", Dir, SystemMessage(ERROR_PATH_NOT_FOUND));
    std::vector<std::string> Files;
    ListUnder(Dir, "", Files);
    return Files;
}
