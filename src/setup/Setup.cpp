// The program entry of the installer: the command line, then the wizard or
// an installation without its pages; the exit code says how it ended.
#include "Application.h"
#include "CommandLine.h"
#include "Console.h"
#include "DllSearch.h"
#include "ErrorBox.h"
#include "ExitCodes.h"
#include "Main.h"
#include "NativeFileSystem.h"
#include "RunLog.h"
#include "SetupForms.h"
#include "SetupOptions.h"
#include "SetupPars.h"
#include "StartChoices.h"
#include "Unattended.h"

#include <exception>
#include <memory>

namespace {

int RunWizard(const TSetupOptions& Options, TRunObserver* Log)
{
    Application.Initialize();
    CreateSetupForms(TSetupForms::Wizard);
    std::string Language;
    // Choices of the pages made on the command line are checked as the
    // pages would check them, before the wizard shows.
    if (Options.Language || Options.Dir || Options.Group) {
        try {
            Language = ChooseLanguage(FindLanguagePackNames(), Options.Language);
            LoadLanguage(Language);
            TakeFolderOptions(Options, SetupPars);
        } catch (const TStartError& Error) {
            ShowErrorBox(Error.what());
            return ExitCouldNotStart;
        }
        if (!Options.Language)
            Language.clear();
    }
    MainForm->TakeCommandLine(Options, Log, Language);
    Application.Run();
    return SetupPars.ExitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int)
{
    // Before anything can load a DLL that is not a KnownDLL.
    RestrictDllSearch();
    Application.Title = "Setup";

    TSetupOptions Options;
    try {
        Options = ParseSetupOptions(CommandLine);
    } catch (const TUsageError& Error) {
        ShowUsage("Setup", std::string(Error.what()) + "\r\n\r\n" + SetupUsageText,
                  !AsksForNoBoxes(CommandLine));
        return ExitCouldNotStart;
    }
    const bool Quiet = Options.Mode == TSetupMode::VerySilent || Options.SuppressMsgBoxes;
    if (Options.Help) {
        ShowUsage("Setup", SetupUsageText, !Quiet);
        return ExitInstalled;
    }

    std::unique_ptr<TRunLog> Log;
    try {
        if (Options.LogFile) {
            NativeFileSystem Files;
            Log = std::make_unique<TRunLog>(Files, *Options.LogFile);
        }
    } catch (const std::exception& Error) {
        if (!Quiet)
            ShowErrorBox(Error.what());
        WriteToConsole(std::string(Error.what()) + "\r\n");
        return ExitCouldNotStart;
    }
    Report(Log.get(), std::string("Setup started with \"") + CommandLine + "\"");
    if (Quiet)
        Application.OnErrorBox = [&Log](const std::string& Text) { Report(Log.get(), "Error: " + Text); };

    int Code = ExitCouldNotStart;
    try {
        Code = Options.Mode == TSetupMode::Wizard ? RunWizard(Options, Log.get())
                                                  : InstallUnattended(Options, Log.get());
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
        Report(Log.get(), std::string("Failed: ") + Error.what());
    }
    Report(Log.get(), "Exit code " + std::to_string(Code));
    return Code;
}
