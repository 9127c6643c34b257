/*
 * Runs an installation without the wizard: it picks the language, finds a previous installation
 * and applies /DIR and /GROUP. It then calls InstallProduct, the same run the wizard uses. /SILENT
 * makes the dialogs, covers the screen and extracts through the progress dialog, while /VERYSILENT
 * extracts with no window at all. A start failure returns ExitCouldNotStart; otherwise the exit
 * code comes from how the run ended.
 */
#include "Unattended.h"

#include "Application.h"
#include "ErrorBox.h"
#include "ExitCodes.h"
#include "InstallationRun.h"
#include "RunObserver.h"
#include "SetupForms.h"
#include "SetupPars.h"
#include "SetupQuestions.h"
#include "StartChoices.h"
#include "StartState.h"
#include "Unit_ExtractForm.h"
#include "Unit_FullScreenForm.h"
#include "Unit_LanguagePack.h"
#include "WindowlessExtraction.h"

int InstallUnattended(const TSetupOptions& Options, TRunObserver* Log)
{
    const bool Windowless = Options.Mode == TSetupMode::VerySilent;
    std::vector<std::string> Packs;
    try {
        Packs = FindLanguagePackNames();
        const std::string Language = ChooseLanguage(Packs, Options.Language);
        LoadLanguage(Language);
        SetupPars.LanguageName = Language;
        Report(Log, "Language " + Language);
        // Runs before TakeFolderOptions, so /DIR and /GROUP override what the previous
        // installation or the defaults set.
        FindPreviousInstallation(SetupPars);
        Report(Log, SetupPars.PrevInstallFound ? "Previous installation in " + SetupPars.PrevInstallDir
                                               : "No previous installation");
        TakeFolderOptions(Options, SetupPars);
    } catch (const TStartError& Error) {
        ShowErrorBox(Error.what());
        return ExitCouldNotStart;
    }
    Report(Log, "Installation directory " + SetupPars.InstallDir);
    Report(Log, "Program folder " + SetupPars.ProgFolder);

    // Kept for /VERYSILENT: no form is created and Application is not initialised.
    TRunTools::TExtract Extract = ExtractWithoutWindow;
    if (!Windowless) {
        Application.Initialize();
        CreateSetupForms(TSetupForms::Silent);
        // The dialogs need the pack's texts before the run can show them.
        ApplyDialogTexts(*LanguagePack);
        FullScreenForm->CoverScreen();
        Extract = [](const TExtractJob& Job) { return ExtractForm->Extract(Job); };
    }
    TSetupQuestions Questions(Options, Log);
    const TRunOutcome Outcome = InstallProduct(SetupPars, Packs, TRunTools{Questions, Extract, nullptr, Log});
    if (!Outcome.Error.empty()) {
        Report(Log, "Failed: " + Outcome.Error);
        // An error the run has already shown is only logged, not shown a second time.
        if (!Outcome.Shown)
            ShowErrorBox(Outcome.Error);
    }
    return ExitCodeOf(Outcome.End);
}
