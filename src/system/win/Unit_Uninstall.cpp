#include "Unit_Uninstall.h"

#include "Error.h"
#include "FileError.h"
#include "FileStamp.h"
#include "FindFile.h"
#include "LinkGuard.h"
#include "LinkTarget.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "NativeFileSystem.h"
#include "RemovalPlan.h"
#include "RunObserver.h"
#include "Registry.h"
#include "ShellFolders.h"
#include "Unit_Paths.h"
#include "UpperCase.h"

#include <memory>
#include <unordered_map>

namespace {

TLogSections ReadOldLog(const std::string& Path)
{
    NativeFileSystem Files;
    FileSource Source(Files.OpenRead(Path));
    return ReadLogSections(Source);
}

// The writer packed the local time that the file had when it was new. Local
// time with today's daylight-saving bias gives that time only while the
// bias is the same; the rule of the file's own date gives it always. Either
// one matching counts.
bool HasStamp(const FILETIME& LastWrite, std::int32_t Recorded)
{
    if (FileStampOfTime(LastWrite) == Recorded)
        return true;
    SYSTEMTIME Universal, OwnDate;
    FILETIME Local;
    WORD Date, Time;
    return FileTimeToSystemTime(&LastWrite, &Universal) &&
           SystemTimeToTzSpecificLocalTime(nullptr, &Universal, &OwnDate) &&
           SystemTimeToFileTime(&OwnDate, &Local) && FileTimeToDosDateTime(&Local, &Date, &Time) &&
           PackFileStamp(Date, Time) == Recorded;
}

// Whether the file, last written at LastWrite, is the one the entry
// recorded.
bool IsUnchanged(const FILETIME& LastWrite, bool Stamped, const TLogEntry& Entry)
{
    if (!Stamped)
        return true;
    // An empty or damaged stamp line (the run that wrote the log stopped
    // before the file was complete, or the log was damaged since), or a
    // stamp the writer could not have: nothing to compare, and it may be
    // the user's own file.
    if (!Entry.Stamp || *Entry.Stamp == NoFileStamp)
        return false;
    return *Entry.Stamp == 0 || HasStamp(LastWrite, *Entry.Stamp);
}

// The last-write times of the files in one directory, by upper-case name,
// as one directory search lists them; empty when the directory cannot be
// searched.
using TListing = std::unordered_map<std::string, FILETIME>;

TListing ListFiles(const std::string& Dir)
{
    TListing Files;
    for (FindFile Search(CombinePath(Dir, "*")); Search.Found(); Search.Next())
        if (!Search.IsDirectory())
            Files.emplace(UpperCase(Search.Data().cFileName), Search.Data().ftLastWriteTime);
    return Files;
}

// Deletes the entries of one section whose files are unchanged, then tries
// to remove the entries' directories, deepest first, down to but never
// including Base. Prefix is the part of every entry's path below Base that
// the log names once (the program folder). The files that stay, kept or
// not deletable, go into Outcome.
//
// A log may list a great many files, most of them perhaps gone: each
// directory is searched once, when its first entry comes, and a file costs
// a look-up in that listing; the link checks come only for a file to be
// deleted, and each directory's removal once at the end.
void RemoveSection(const std::string& Base, const std::string& Prefix, const std::vector<TLogEntry>& Entries,
                   bool Stamped, TRemovalReport& Outcome, TRunObserver* Observer)
{
    std::unordered_map<std::string, TListing> Listings;  // by upper-case directory below Base
    // An entry whose way passes through a junction or symbolic link, or
    // that is one, is left alone: deleting through it would reach outside.
    NativeFileSystem Files;
    TLinkGuard Links(Files, Base);
    auto Fate = [&](const std::string& Relative, const TLogEntry& Entry) {
        const auto Cut = Relative.rfind('\\');
        const std::string Directory = Cut == std::string::npos ? std::string() : Relative.substr(0, Cut);
        auto [Listing, New] = Listings.try_emplace(UpperCase(Directory));
        if (New)
            Listing->second = ListFiles(Directory.empty() ? Base : CombinePath(Base, Directory));
        auto File = Listing->second.find(UpperCase(Relative.substr(Cut == std::string::npos ? 0 : Cut + 1)));
        if (File == Listing->second.end())
            return TEntryFate::Gone;
        if (!IsUnchanged(File->second, Stamped, Entry)) {
            Report(Observer, "Kept " + CombinePath(Base, Relative) + ": changed since it was installed");
            return TEntryFate::Keep;
        }
        if (Links.FirstLink(Relative, true)) {
            Report(Observer, "Kept " + CombinePath(Base, Relative) + ": reached through a link");
            return TEntryFate::Keep;
        }
        return TEntryFate::Delete;
    };
    const TRemovalPlan Plan = PlanRemoval(Prefix, Entries, Fate);
    for (const std::string& Relative : Plan.Kept)
        Outcome.Kept.push_back(CombinePath(Base, Relative));
    for (const std::string& Relative : Plan.Files) {
        const std::string Path = CombinePath(Base, Relative);
        const bool Deleted = DeleteFileA(Path.c_str()) != 0;
        Report(Observer, (Deleted ? "Deleted " : "Could not delete ") + Path);
        if (!Deleted && GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES)
            Outcome.NotDeleted.push_back(Path);
    }
    // Removal fails on a directory that is not empty, which is what keeps a
    // changed file's directories; a junction or symbolic link, or a
    // directory reached through one, is not touched.
    for (const std::string& Directory : Plan.Directories)
        if (!Links.FirstLink(Directory, true) && RemoveDirectoryA(CombinePath(Base, Directory).c_str()))
            Report(Observer, "Removed the directory " + CombinePath(Base, Directory));
}

}  // namespace

void DeleteKeyIfEmpty(TRegistry& Reg, const std::string& Path)
{
    if (!Reg.OpenKey(Path))
        return;
    std::optional<TRegKeyInfo> Info = Reg.GetKeyInfo();
    Reg.CloseKey();
    if (Info && Info->NumSubKeys == 0 && Info->NumValues == 0)
        Reg.DeleteKey(Path);
}

void DeleteCommandKey(TRegistry& Reg, const std::string& Path)
{
    if (!Reg.OpenKey(Path))
        return;
    Reg.DeleteValue("");
    Reg.CloseKey();
    DeleteKeyIfEmpty(Reg, Path);
}

TRemovalReport RemovePreviousInstallation(HWND Owner, const std::string& PrevInstallDir,
                                          const std::string& PrevProgFolder, TRunObserver* Observer)
{
    TRemovalReport Outcome;
    {
        TRegistry Reg(HKEY_CLASSES_ROOT);
        DeleteCommandKey(Reg, "\\Lexovant.Wordlist\\Shell\\Openen\\command");
        DeleteKeyIfEmpty(Reg, "\\Lexovant.Wordlist\\Shell\\Openen");
        DeleteCommandKey(Reg, "\\Lexovant.Wordlist\\Shell\\Open\\command");
        DeleteKeyIfEmpty(Reg, "\\Lexovant.Wordlist\\Shell\\Open");
    }
    // Start-up finds no previous installation in such directories; the
    // removal holds to that on its own.
    if (IsSharedSystemFolder(PrevInstallDir) || !IsAbsolute(PrevInstallDir) || LinkTarget(PrevInstallDir)) {
        Report(Observer, "Left alone: " + PrevInstallDir + " is no directory of its own");
        return Outcome;
    }
    const std::string Programs = GetProgramsFolder(Owner);
    const std::string LogPath = CombinePath(PrevInstallDir, "Install.log");
    TLogSections Log;
    try {
        Log = ReadOldLog(LogPath);
    } catch (const std::exception& Error) {
        // Not opened, not read, or too large to hold: said once, and the
        // run does not try the removal again, so Next
        // installs over the old files (asking before it replaces one).
        throw TError(std::string(Error.what()) + "\r\n" + PreviousInstallationKeptText);
    }

    if (IsAbsolute(Programs) && StaysInside(PrevProgFolder))
        RemoveSection(Programs, PrevProgFolder, Log.ProgramFolderFiles, Log.Stamped, Outcome, Observer);
    RemoveSection(PrevInstallDir, "", Log.ProgramFiles, Log.Stamped, Outcome, Observer);

    if (DeleteFileA(LogPath.c_str()))
        Report(Observer, "Deleted " + LogPath);
    if (RemoveDirectoryA(PrevInstallDir.c_str()))
        Report(Observer, "Removed the directory " + PrevInstallDir);
    return Outcome;
}
