#include "UninstallProgram.h"

#include "InstalledTexts.h"
#include "Placeholder.h"
#include "ProgramFile.h"
#include "SelfCopy.h"
#include "UninstallRun.h"
#include "UninstallSummary.h"
#include "Unit_Paths.h"

#include <windows.h>

#include <stdexcept>

namespace {

std::string DirectoryOf(const std::string& Path)
{
    const auto Cut = Path.find_last_of("\\:");
    return Cut == std::string::npos ? std::string() : RemoveTrailingBackslash(Path.substr(0, Cut + 1));
}

int Box(const TUninstallTexts& Texts, const std::string& Text, UINT Style)
{
    return MessageBoxA(nullptr, Text.c_str(), Texts.UninstallCaptionText.c_str(), Style | MB_SETFOREGROUND);
}

// The installation's program folder, or the message (and exit code) of an
// uninstaller that has no log to go by.
std::optional<std::string> ProgramFolderOrSay(const TUninstallOptions& Options, TUninstallLog& Log,
                                              const std::string& InstallDir, const TUninstallTexts& Texts)
{
    std::optional<std::string> Folder = InstalledProgramFolder(InstallDir);
    if (!Folder) {
        const std::string LogFile = CombinePath(InstallDir, "Install.log");
        Log.Line("No installation log to go by: " + LogFile + "; nothing has been changed");
        if (Options.ShowsBoxes())
            Box(Texts, ReplacePlaceholder(Texts.NoLogText, "%f%", LogFile), MB_OK | MB_ICONSTOP);
    }
    return Folder;
}

}  // namespace

int RunOriginal(const TUninstallOptions& Options, TUninstallLog& Log)
{
    const std::string InstallDir = ProgramDirectory();
    const TUninstallTexts Texts = InstalledTexts(InstallDir);
    Log.Line("Uninstalling Lexovant from " + InstallDir);
    if (!ProgramFolderOrSay(Options, Log, InstallDir, Texts))
        return UninstallCouldNotStart;
    if (Options.ShowsBoxes() && Box(Texts, Texts.UninstallQuestionText, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        Log.Line("The user declined; nothing has been changed");
        return UninstallDeclined;
    }
    // The copy writes the rest of the log: it has to be free for it.
    Log.Line("Handing the removal to a copy in the temporary folder");
    Log.Close();
    return RunTemporaryCopy(Options.Arguments() + " /ORIGINAL=\"" + ProgramFileName() + "\"");
}

int RunCopy(const TUninstallOptions& Options, TUninstallLog& Log)
{
    THandover Handover(Options.Handover);
    const std::string Original = Options.Original;
    const std::string InstallDir = DirectoryOf(Original);
    const TUninstallTexts Texts = InstalledTexts(InstallDir);
    int Exit = UninstallCouldNotStart;
    bool KeptOriginal = false;  // changed since the installation: not ours to delete
    if (std::optional<std::string> Folder = ProgramFolderOrSay(Options, Log, InstallDir, Texts)) {
        Log.Line("Removing Lexovant from " + InstallDir + " and the program folder " + *Folder);
        const TUninstallOutcome Outcome = Uninstall(InstallDir, *Folder, Original);
        for (const std::string& Path : Outcome.Kept)
            Log.Line("Kept, changed since the installation: " + Path);
        for (const std::string& Path : Outcome.Others)
            Log.Line("Kept, not installed with Lexovant: " + Path);
        for (const std::string& Path : Outcome.NotRemoved)
            Log.Line("Could not remove: " + Path);
        if (!Outcome.Error.empty())
            Log.Line("The removal stopped: " + Outcome.Error);
        Exit = Outcome.Exit();
        for (const std::string& Path : Outcome.Kept)
            KeptOriginal = KeptOriginal || lstrcmpiA(Path.c_str(), Original.c_str()) == 0;
        if (Options.ShowsBoxes())
            Box(Texts, SummaryText(Texts, Outcome),
                MB_OK | (Exit == UninstallDone ? MB_ICONINFORMATION : MB_ICONWARNING));
    }
    if (Exit != UninstallCouldNotStart && !KeptOriginal)
        Log.Line("Deleting " + Original + " once it has ended");
    Log.Line("Exit code " + std::to_string(Exit));
    // Whoever waits for the original finds the log whole and closed.
    Log.Close();
    Handover.Report(Exit);
    Handover.WaitForOriginal();
    if (Exit != UninstallCouldNotStart && !KeptOriginal)
        DeleteAfterEnd(Original);
    ScheduleOwnDeletion();
    return Exit;
}
