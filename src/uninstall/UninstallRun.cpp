/*
 * Reads an installation's program folder from its Install.log, removes the installation, and sorts
 * what stayed into a TUninstallOutcome. Uninstall runs the shared removal and then the settings
 * removal, turning any exception into the outcome's error. It gathers kept files, undeleted files
 * and a leftover Install.log under one upper-cased set, and lists any other file still below the
 * directory as not the installation's. DeleteAfterEnd comes last, once the started uninstaller has
 * ended.
 */
#include "UninstallRun.h"

#include "FileError.h"
#include "FindFile.h"
#include "LineReader.h"
#include "LinkTarget.h"
#include "LogReaders.h"
#include "NativeFileSystem.h"
#include "Unit_Paths.h"
#include "Unit_Settings.h"
#include "Unit_Uninstall.h"
#include "UpperCase.h"

#include <windows.h>

#include <exception>
#include <set>

namespace {

// Every file below Dir, full paths, in the order the directory search
// gives them; links to folders are not followed.
void ListFilesBelow(const std::string& Dir, std::vector<std::string>& Into)
{
    for (FindFile Search(CombinePath(Dir, "*")); Search.Found(); Search.Next()) {
        const std::string Name = Search.Data().cFileName;
        // Skipping the entries for the directory itself and its parent keeps the recursion inside
        // Dir.
        if (Name == "." || Name == "..")
            continue;
        const std::string Path = CombinePath(Dir, Name);
        // A directory that LinkTarget reports as a link is neither listed nor entered, so the walk
        // stays below Dir.
        if (!Search.IsDirectory())
            Into.push_back(Path);
        else if (!LinkTarget(Path))
            ListFilesBelow(Path, Into);
    }
}

bool Exists(const std::string& Path)
{
    return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::optional<std::string> InstalledProgramFolder(const std::string& InstallDir)
{
    try {
        NativeFileSystem Files;
        FileSource Log(Files.OpenRead(CombinePath(InstallDir, "Install.log")));
        return ReadProgramFolder(Log);
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

TUninstallOutcome Uninstall(const std::string& InstallDir, const std::string& ProgramFolder,
                            const std::string& Running, TRunObserver* Observer)
{
    TUninstallOutcome Outcome;
    TRemovalReport Removal;
    // If either step throws, Removal holds what the first step returned, or its default when that
    // step threw, and the error text goes into the outcome.
    try {
        Removal = RemovePreviousInstallation(nullptr, InstallDir, ProgramFolder, Observer);
        for (const std::string& Key : RemoveSettings(InstallDir, Observer))
            Outcome.NotRemoved.push_back(Key);
    } catch (const std::exception& Error) {
        Outcome.Error = Error.what();
    }
    const std::string RunningKey = UpperCase(Running);
    // Paths are compared upper-cased, so C:\A\X.EXE and c:\a\x.exe count as one. The running
    // uninstaller is in the set from the start, so it never shows up among the others.
    std::set<std::string> Reported = {RunningKey};
    for (const std::string& Path : Removal.Kept) {
        Outcome.Kept.push_back(Path);
        Reported.insert(UpperCase(Path));
    }
    for (const std::string& Path : Removal.NotDeleted) {
        if (UpperCase(Path) == RunningKey)
            continue;  // goes once it has ended
        Outcome.NotRemoved.push_back(Path);
        Reported.insert(UpperCase(Path));
    }
    const std::string Log = CombinePath(InstallDir, "Install.log");
    // Install.log still on disk after a removal without error is something that was to go.
    if (Outcome.Error.empty() && Exists(Log)) {
        Outcome.NotRemoved.push_back(Log);
        Reported.insert(UpperCase(Log));
    }
    std::vector<std::string> Left;
    if (!LinkTarget(InstallDir))
        ListFilesBelow(InstallDir, Left);
    for (const std::string& Path : Left)
        if (!Reported.count(UpperCase(Path)))
            Outcome.Others.push_back(Path);
    return Outcome;
}

void DeleteAfterEnd(const std::string& Uninstaller)
{
    if (Exists(Uninstaller) && !DeleteFileA(Uninstaller.c_str()))
        MoveFileExA(Uninstaller.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    const std::string Dir = DirectoryOf(Uninstaller);
    // Not empty (files kept or the user's own): it stays, and rightly so;
    // but when only the uninstaller is left for later, so is its folder.
    if (!RemoveDirectoryA(Dir.c_str()) && Exists(Uninstaller))
        MoveFileExA(Dir.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}
