#include "Unit_ExtractForm.h"

#include "ErrorBoundary.h"
#include "ExtractForm.layout.h"
#include "ExtractQuestions.h"
#include "Unit_ExtractThread.h"
#include "Unit_LanguagePack.h"

#include <utility>

TExtractForm* ExtractForm = nullptr;

TExtractForm::TExtractForm()
    : TForm(ExtractFormLayout::Form),
      ProgressBar(Find<TProgressBar>(ExtractFormId::ProgressBar)),
      CancelButton(Find<TButton>(ExtractFormId::CancelButton)),
      ExtractLabel(Find<TLabel>(ExtractFormId::ExtractLabel))
{
    ProgressBar.SetStep(1);
    CancelButton.OnClick = [this] { CancelButtonClick(); };
}

TExtractForm::~TExtractForm()
{
    if (Worker) {
        Worker.Terminate();
        Worker.WaitFor();
    }
}

void TExtractForm::ApplyTexts(const TLanguagePack& Pack)
{
    SetCaption(Pack.ExtractCaptionText);
    ExtractLabel.SetText(Pack.ExtractText);
    CancelButton.SetText(Pack.CancelButtonText);
}

TExtractResult TExtractForm::Extract(const TExtractJob& Job)
{
    Work = std::make_unique<TExtraction>(Job, *this);
    Questions = &Job.Questions;
    struct TDone {
        TExtractForm& Form;
        ~TDone()
        {
            Form.Work.reset();
            Form.Questions = nullptr;
        }
    } Done{*this};
    bool Ok = ShowModal() == ModalOk;
    TExtractResult Result;
    Result.End = Ok ? TExtractEnd::Completed
                    : Work->End == TExtractEnd::Failed ? TExtractEnd::Failed : TExtractEnd::Cancelled;
    Result.Error = Work->Error;
    Result.OverwriteAll = Work->OverwriteAll;
    Result.Stats = Work->Stats;
    return Result;
}

void TExtractForm::FormShow()
{
    auto* Thread = new TExtractThread(*Work);
    Thread->FreeOnTerminate = true;
    // What escapes the worker outside a step ends the extraction the same
    // way as a failed step; the dialog would otherwise wait for ever.
    Thread->OnFailure = [this](const std::exception_ptr& Error) {
        ShowException(Error);
        if (Work && !Work->Finished())
            Work->Fail(ExceptionText(Error));
    };
    Worker = Thread->Handle();
    Thread->Start();
}

void TExtractForm::StepBar()
{
    if (ProgressBar.Position() < TProgressBar::Maximum)
        ProgressBar.StepIt();
}

void TExtractForm::Ended(TExtractEnd End)
{
    SetModalResult(End == TExtractEnd::Completed ? ModalOk : ModalCancel);
}

bool TExtractForm::Held()
{
    return Worker.Suspended();
}

void TExtractForm::CancelButtonClick()
{
    SetModalResult(ModalCancel);
}

void TExtractForm::FormCloseQuery(bool& CanClose)
{
    if (ModalResult() != ModalCancel || !Work || Work->End != TExtractEnd::Running) {
        CanClose = true;
        return;
    }
    Worker.Suspend();
    CanClose = Questions->ConfirmExit() == ExtractQuestions::Exit;
    if (CanClose)
        return;
    // A step handed over before the question may have finished the
    // extraction while it was open: then its end closes the dialog.
    if (Work->Finished()) {
        Ended(Work->End);
        CanClose = true;
        return;
    }
    Worker.Resume();
}

void TExtractForm::FormClose()
{
    if (ModalResult() == ModalCancel)
        Worker.Terminate();
    // The worker makes no step after Terminate or a finishing step, so this
    // returns at once; no worker outlives the dialog.
    Worker.WaitFor();
}
