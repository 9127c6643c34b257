#include "UninstallProgram.h"

#include "DirectoryPath.h"
#include "Error.h"
#include "InstalledTexts.h"
#include "LinkTarget.h"
#include "LongPath.h"
#include "NativeFileSystem.h"
#include "Placeholder.h"
#include "ProgramFile.h"
#include "RunLog.h"
#include "SelfCopy.h"
#include "ShellFolders.h"
#include "UninstallRun.h"
#include "UninstallSummary.h"
#include "Unit_Paths.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

std::unique_ptr<TRunLog> OpenLog(const TUninstallOptions& Options)
{
    if (Options.LogPath.empty())
        return nullptr;
    NativeFileSystem Files;
    return std::make_unique<TRunLog>(Files, Options.LogPath);
}

int Box(const TUninstallTexts& Texts, const std::string& Text, UINT Style)
{
    return MessageBoxA(nullptr, Text.c_str(), Texts.UninstallCaptionText.c_str(), Style | MB_SETFOREGROUND);
}

// The installation's program folder, or nothing when there is no log to go
// by; that is said in a box, and in the log once it is opened (Log opens
// it).
std::optional<std::string> ProgramFolderOrSay(const TUninstallOptions& Options, const std::string& InstallDir,
                                              const TUninstallTexts& Texts, std::unique_ptr<TRunLog>& Log)
{
    std::optional<std::string> Folder = InstalledProgramFolder(InstallDir);
    if (!Folder) {
        const std::string LogFile = CombinePath(InstallDir, "Install.log");
        if (!Log)
            Log = OpenLog(Options);
        Report(Log.get(), "No installation log to go by: " + LogFile + " is missing or cannot be read; "
                                                                        "nothing has been changed");
        if (Options.ShowsErrors())
            Box(Texts, ReplacePlaceholder(Texts.NoLogText, "%f%", LogFile), MB_OK | MB_ICONSTOP);
    }
    return Folder;
}

bool SamePath(const std::string& A, const std::string& B)
{
    return lstrcmpiA(A.c_str(), B.c_str()) == 0;
}

// Setup takes no such folder for an installation directory; a log that
// names files in one is no installation's to remove.
void RefuseSharedFolder(const std::string& InstallDir)
{
    if (IsSharedSystemFolder(InstallDir) || LinkTarget(InstallDir))
        throw TError("Lexovant cannot be removed from " + InstallDir +
                                 ": it is a folder of the system or of all users, or a link, not an installation "
                                 "directory; nothing has been changed");
}

}  // namespace

int RunOriginal(const TUninstallOptions& Options)
{
    // With long names: the log names the files so, and the copy must know
    // the original among them (the system may give the name it was started
    // by, short names and all).
    const std::string Self = LongPath(ProgramFileName());
    const std::string InstallDir = DirectoryOf(Self);
    RefuseSharedFolder(InstallDir);
    const TUninstallTexts Texts = InstalledTexts(InstallDir);
    std::unique_ptr<TRunLog> Log;
    if (!ProgramFolderOrSay(Options, InstallDir, Texts, Log)) {
        Report(Log.get(), "Exit code 1");
        return UninstallCouldNotStart;
    }
    if (Options.Asks() && Box(Texts, Texts.UninstallQuestionText, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        Log = OpenLog(Options);
        Report(Log.get(), "The user declined to remove Lexovant from " + InstallDir + "; nothing has been changed");
        Report(Log.get(), "Exit code 2");
        return UninstallDeclined;
    }
    TUninstallOptions ForCopy = Options;
    if (!ForCopy.LogPath.empty())
        // As the copy, started in another folder, must see it.
        if (std::string Full = FullPathName(ForCopy.LogPath); !Full.empty())
            ForCopy.LogPath = Full;
    try {
        return RunTemporaryCopy(ForCopy.Arguments() + " \"/ORIGINAL=" + Self + "\"");
    } catch (const std::exception& Error) {
        // No copy runs to write the log: this run does.
        Log = OpenLog(Options);
        Report(Log.get(), std::string("Failed: ") + Error.what());
        Report(Log.get(), "Exit code 1");
        throw;
    }
}

int RunCopy(const TUninstallOptions& Options)
{
    THandover Handover(Options.Handover);
    const std::string Original = Options.Original;
    const std::string InstallDir = DirectoryOf(Original);
    std::unique_ptr<TRunLog> Log;
    try {
        RefuseSharedFolder(InstallDir);
        Log = OpenLog(Options);
    } catch (const std::exception& Error) {
        // Nothing has been changed yet: the original ends with 1.
        if (Options.ShowsErrors())
            MessageBoxA(nullptr, Error.what(), "Uninstall Lexovant", MB_OK | MB_ICONSTOP);
        Handover.Report(UninstallCouldNotStart);
        ScheduleOwnDeletion();
        return UninstallCouldNotStart;
    }
    Report(Log.get(), "Uninstalling Lexovant from " + InstallDir + " (" + ProgramFileName() + ", a copy of " +
                          Original + ")");
    const TUninstallTexts Texts = InstalledTexts(InstallDir);
    int Exit = UninstallCouldNotStart;
    bool DeleteOriginal = false;
    if (std::optional<std::string> Folder = ProgramFolderOrSay(Options, InstallDir, Texts, Log)) {
        Report(Log.get(), "The program folder: " + *Folder);
        const TUninstallOutcome Outcome = Uninstall(InstallDir, *Folder, Original, Log.get());
        for (const std::string& Path : Outcome.Others)
            Report(Log.get(), "Kept " + Path + ": not installed with Lexovant");
        for (const std::string& Path : Outcome.NotRemoved)
            Report(Log.get(), "Left: " + Path);
        if (!Outcome.Error.empty())
            Report(Log.get(), "The removal stopped: " + Outcome.Error);
        Exit = Outcome.Exit();
        // Changed since the installation, it is not ours to delete; and a
        // removal that stopped leaves the installation its uninstaller.
        DeleteOriginal = Outcome.Error.empty();
        for (const std::string& Path : Outcome.Kept)
            DeleteOriginal = DeleteOriginal && !SamePath(Path, Original);
        if (Options.Asks() || (Exit != UninstallDone && Options.ShowsErrors()))
            Box(Texts, SummaryText(Texts, Outcome),
                MB_OK | (Exit == UninstallDone ? MB_ICONINFORMATION : MB_ICONWARNING));
    }
    if (DeleteOriginal)
        Report(Log.get(), "Deleting " + Original + " once it has ended");
    Report(Log.get(), "Exit code " + std::to_string(Exit));
    // Whoever waits for the original finds the log whole and closed.
    Log.reset();
    Handover.Report(Exit);
    Handover.WaitForOriginal();
    if (DeleteOriginal)
        DeleteAfterEnd(Original);
    ScheduleOwnDeletion();
    return Exit;
}
