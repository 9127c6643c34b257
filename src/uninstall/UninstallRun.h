#pragma once
// The removal of one installation by its Install.log: the same removal that
// Setup runs over a previous installation, then the settings in the
// registry, and a list of what stayed.
#include <optional>
#include <string>
#include <vector>

// Exit codes of Uninst.exe.
enum TUninstallExit : int {
    UninstallDone = 0,
    UninstallCouldNotStart = 1,  // no readable Install.log, or no temporary copy
    UninstallDeclined = 2,
    UninstallIncomplete = 3,  // something that was to go is still there
};

// The program folder that InstallDir's Install.log names; nothing when the
// log is missing, cannot be read or names none.
std::optional<std::string> InstalledProgramFolder(const std::string& InstallDir);

struct TUninstallOutcome {
    // Full paths. Kept: changed since the installation (or not comparable).
    std::vector<std::string> Kept;
    // Files below the install directory that the log does not name.
    std::vector<std::string> Others;
    // What was to go and could not: files, and registry keys.
    std::vector<std::string> NotRemoved;
    // The removal stopped with this error.
    std::string Error;

    TUninstallExit Exit() const
    {
        return NotRemoved.empty() && Error.empty() ? UninstallDone : UninstallIncomplete;
    }
};

class TRunObserver;

// Removes the installation in InstallDir, whose log names ProgramFolder.
// Running is the uninstaller that was started from there: it is still
// running and goes later (DeleteAfterEnd), so it counts as neither kept nor
// left over. Observer, when given, is told of each step.
TUninstallOutcome Uninstall(const std::string& InstallDir, const std::string& ProgramFolder,
                            const std::string& Running, TRunObserver* Observer = nullptr);

// Deletes the uninstaller that was started, now that it has ended, and then
// its directory when that is empty; what cannot go now is left to the next
// start of the system.
void DeleteAfterEnd(const std::string& Uninstaller);

