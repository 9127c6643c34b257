#include "Unit_ExtractThread.h"

#include "ChainSteps.h"
#include "ErrorBox.h"
#include "FormQuestions.h"
#include "NativeFileSystem.h"
#include "Unit_ExitForm.h"
#include "Unit_ExtractForm.h"
#include "Unit_LanguagePack.h"
#include "VolumePrompt.h"

#include <exception>

namespace {

// A copy piece gives the user-interface thread back after about this long,
// at the next file or block boundary.
constexpr auto DialogPieceTime = std::chrono::milliseconds(30);

// Carried from a failed step to the worker, whose body it ends.
struct TStepFailed {};

}  // namespace

// The file system and the questions of the dialog's steps, made before
// the steps that use them.
struct TFormTools {
    NativeFileSystem Files;
    TFormQuestions Questions;
};

// The extraction's state and its steps, all run on the user-interface
// thread; the worker reads Counts only between steps. The volumes and the
// copy are TChainSteps'; this adds the dialog.
class TExtraction : private TFormTools, public TChainSteps {
public:
    explicit TExtraction(TExtractForm& Form)
        : TChainSteps(TFormTools::Files, Questions, LanguagePack ? LanguagePack->OverwriteText : std::string(),
                      *ExtractPars.LogFile, ExtractPars.TargetDir, ExtractPars.MediumDir, DialogPieceTime),
          Form(Form)
    {
    }

    void CopyPiece(std::int32_t Budget, bool EndsStep) override
    {
        TChainSteps::CopyPiece(Budget, EndsStep);
        CopyToForm();
    }

    void EndOfData() override
    {
        TChainSteps::EndOfData();
        CopyToForm();
    }

    // Totals below 100 * 99 bytes make more than a hundred steps; the bar
    // stops at its end rather than wrap round.
    void StepProgress() override
    {
        if (Form.ProgressBar.Position() < 100)
            Form.ProgressBar.StepIt();
    }
    void FinishOk() override { Form.Finish(ModalOk); }
    void FinishCancel() override { Form.Finish(ModalCancel); }

protected:
    // Held while the exit question is open: the bar waits with the worker.
    bool Held() override { return ExtractThread.Suspended(); }

    bool WaitForVolume(int Number, const std::string& Path) override
    {
        bool Missing = !TFormTools::Files.FileExists(Path);
        while (Missing) {
            // The pack's question, and below it the file looked for.
            if (AskForVolume(VolumePromptText(LanguagePack->DiskText, Number) + "\n\n" + Path)) {
                if (ExitConfirmation() == ExitAnswer) {
                    Form.ExitConfirmed = true;
                    return false;
                }
            } else {
                Missing = !TFormTools::Files.FileExists(Path);
            }
        }
        return true;
    }

private:
    // The form keeps CopyAborted for its close query and OverwriteAll for
    // the installation run.
    void CopyToForm()
    {
        if (Counts.CopyAborted)
            Form.CopyAborted = true;
        Form.OverwriteAll = OverwriteAll;
    }

    TExtractForm& Form;
};

TExtractThread::TExtractThread(TExtractForm& Form) : Form(Form), Work(std::make_unique<TExtraction>(Form)) {}

TExtractThread::~TExtractThread() = default;

void TExtractThread::RunStep(const std::function<void()>& Step)
{
    Synchronize([&] {
        auto Began = std::chrono::steady_clock::now();
        struct TTimed {
            TExtractForm& Form;
            std::chrono::steady_clock::time_point Began;
            ~TTimed()
            {
                auto Took = std::chrono::steady_clock::now() - Began;
                Form.StepTime += Took;
                ++Form.StepCount;
                if (Took > Form.LongestStep)
                    Form.LongestStep = Took;
            }
        } Timed{Form, Began};
        try {
            Step();
        } catch (const std::exception& Error) {
            ShowErrorBox(Error.what());
            // Closes without a further question: the error was the answer.
            Form.ExitConfirmed = true;
            Form.Finish(ModalCancel);
            throw TStepFailed{};
        }
    });
}

void TExtractThread::Execute()
{
    TExtractSequence Sequence{*Work, Work->Counts, [this](const std::function<void()>& Step) { RunStep(Step); },
                              [this] { return Terminated(); }};
    try {
        Sequence.Execute();
    } catch (const TStepFailed&) {
        // Shown and closed by the step itself.
    }
}
