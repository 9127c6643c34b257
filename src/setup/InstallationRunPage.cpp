// Next on the confirmation page: the installation run, its end turned into
// the finished page, the end of the program or the error box.
#include "ErrorBox.h"
#include "ExitCodes.h"
#include "InstallationRun.h"
#include "Main.h"
#include "RunObserver.h"
#include "SetupQuestions.h"
#include "SetupPars.h"
#include "Unit_ExtractForm.h"

void TMainForm::RunInstallation()
{
    std::vector<std::string> Packs;
    for (int Index = 0; Index < LanguageBox.Count(); ++Index)
        Packs.push_back(LanguageBox.Item(Index));
    TSetupQuestions Questions(Options, RunLog);
    TRunTools Tools{Questions, [](const TExtractJob& Job) { return ExtractForm->Extract(Job); }, Handle(), RunLog};

    TRunOutcome Outcome = InstallProduct(SetupPars, Packs, Tools);
    // Leaving after a failed run is no success either.
    SetupPars.ExitCode = ExitCodeOf(Outcome.End);
    if (!Outcome.Error.empty())
        Report(RunLog, "Failed: " + Outcome.Error);
    switch (Outcome.End) {
    case TRunEnd::Finished:
        SetupPars.CloseWithoutAsking = true;
        EnterPage(5);
        return;
    case TRunEnd::FailedBeforeExtraction:
    case TRunEnd::Failed:
        // Any other error leaves the wizard on the confirmation page, where
        // Next starts the run again.
        if (!Outcome.Shown) {
            ShowErrorBox(Outcome.Error);
            return;
        }
        [[fallthrough]];
    case TRunEnd::Cancelled:
        // A progress dialog that ended without OK ends Setup without a
        // second question; closing only posts the end of the program.
        SetupPars.CloseWithoutAsking = true;
        Close();
        return;
    }
}
