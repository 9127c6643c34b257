// An exception from any step ends the run there; the log written so far is
// closed on the way out.
#include "InstallationRun.h"

#include "DirectoryPath.h"
#include "ExtractQuestions.h"
#include "FindFile.h"
#include "LinkGuard.h"
#include "MediumFolder.h"
#include "NativeFileSystem.h"
#include "OverwritePrompt.h"
#include "ProgramFile.h"
#include "SetupPars.h"
#include "Unit_ExtractForm.h"
#include "Unit_LanguagePack.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"
#include "Unit_Settings.h"
#include "Unit_Shortcuts.h"
#include "Unit_Uninstall.h"
#include "VolumeChain.h"

#include <exception>

namespace {

class TRun {
public:
    TRun(TSetupPars& Pars, const std::vector<std::string>& Packs, const TRunTools& Tools)
        : Pars(Pars), Packs(Packs), Tools(Tools)
    {
    }

    TRunOutcome Run();

    // Set once the extraction has begun: a failure from then on is one of
    // the installation itself.
    bool Extracting = false;

private:
    void Report(const std::string& What) { ::Report(Tools.Observer, What); }
    // Ask: an existing pack is replaced only after a Yes.
    void CopyLanguagePacks(TLogFile& Log, bool Ask);

    TSetupPars& Pars;
    const std::vector<std::string>& Packs;
    const TRunTools& Tools;
};

TRunOutcome TRun::Run()
{
    // A medium that cannot be read at all is found out before anything of
    // the previous installation is removed.
    Report("Checking the medium");
    const std::string MediumDir = FindMediumFolder();
    NativeFileSystem Files;
    CheckFirstVolume(Files, MediumDir);

    if (Pars.PrevInstallFound) {
        // Once only, whether it succeeds or not: after it the old log is
        // gone, and an old log it cannot read would stop every later run
        // the same way; a run started again installs over the old files.
        Pars.PrevInstallFound = false;
        Report("Removing the previous installation in " + Pars.PrevInstallDir);
        RemovePreviousInstallation(Tools.Owner, Pars.PrevInstallDir, Pars.PrevProgFolder, Tools.Observer);
    }
    // Its result is not looked at: a directory that could not be made
    // shows when the log is created in it.
    if (!DirectoryExists(Pars.InstallDir)) {
        MakeSureDirectoryPathExists(CombinePath(Pars.InstallDir, "Install.log"));
        Report("Made the directory " + Pars.InstallDir);
    }
    // Creating the log replaces whatever has its name, a link included.
    TLinkGuard(Files, Pars.InstallDir).RequireNoLink("Install.log", true);
    TLogFile Log(Files, Pars.InstallDir, Pars.ProgFolder, LanguagePack->LogHeaderText);
    Log.SetObserver(Tools.Observer);
    Report("Created " + CombinePath(Pars.InstallDir, "Install.log"));

    Report("Extracting into " + Pars.InstallDir);
    Extracting = true;
    TExtractResult Extracted =
        Tools.Extract(TExtractJob{Log, Pars.InstallDir, MediumDir, Tools.Questions, Tools.Observer});
    if (Extracted.End == TExtractEnd::Failed)
        return {TRunEnd::Failed, Extracted.Error, true};
    // The log, with what was extracted so far, is ended by its destructor.
    if (Extracted.End != TExtractEnd::Completed)
        return {TRunEnd::Cancelled, {}, false};

    Report("Copying the language packs");
    CopyLanguagePacks(Log, !Extracted.OverwriteAll);
    Report("Creating the shortcuts in " + Pars.ProgFolder);
    CreateShortcuts(Tools.Owner, Pars.InstallDir, Pars.ProgFolder, Log);
    Log.Close();
    Report("Writing the settings");
    WriteSettings(Pars.LanguageName, Pars.InstallDir, Tools.Observer);
    return {TRunEnd::Finished, {}, false};
}

void TRun::CopyLanguagePacks(TLogFile& Log, bool Ask)
{
    const std::string SourceDir = ProgramDirectory();
    NativeFileSystem Files;
    TLinkGuard Links(Files, Pars.InstallDir);
    for (const std::string& Pack : Packs) {
        const std::string File = Pack + ".lng";
        // A copy onto a link would write wherever the link leads.
        Links.RequireNoLink(File, true);
        const std::string Source = CombinePath(SourceDir, File);
        const std::string Destination = CombinePath(Pars.InstallDir, File);
        bool Copied = true;
        // While asking, an existing pack makes the first copy fail; any
        // other failure is asked about the same way.
        if (!CopyFileA(Source.c_str(), Destination.c_str(), Ask) && Ask) {
            switch (Tools.Questions.AskOverwrite(OverwritePromptText(LanguagePack->OverwriteText, File))) {
            case ExtractQuestions::YesToAll:
                Ask = false;
                [[fallthrough]];
            case ExtractQuestions::Yes:
                CopyFileA(Source.c_str(), Destination.c_str(), FALSE);
                break;
            default:
                Copied = false;
                Report("Kept " + Destination + ": not replaced");
                break;
            }
        }
        if (Copied) {
            Log.WriteLine(File);
            Log.WriteNumber(FileStampOf(Destination));
        }
    }
}

}  // namespace

TRunOutcome InstallProduct(TSetupPars& Pars, const std::vector<std::string>& Packs, const TRunTools& Tools)
{
    TRun Run(Pars, Packs, Tools);
    try {
        return Run.Run();
    } catch (const std::exception& Error) {
        return {Run.Extracting ? TRunEnd::Failed : TRunEnd::FailedBeforeExtraction, Error.what(), false};
    }
}
