/*
 * Builds the exit confirmation from its layout and binds its control references by id. Each button
 * sets the form's modal result. ExitConfirmation returns that result through the single global
 * instance.
 */
#include "Unit_ExitForm.h"

#include "ExitForm.layout.h"
#include "Unit_LanguagePack.h"

TExitForm* ExitForm = nullptr;

// The references are bound in the initializer list, so the layout's controls must already exist
// when TForm's constructor returns.
TExitForm::TExitForm()
    : TForm(ExitFormLayout::Form),
      TextLabel(Find<TLabel>(ExitFormId::TextLabel)),
      ResumeButton(Find<TButton>(ExitFormId::ResumeButton)),
      ExitButton(Find<TButton>(ExitFormId::ExitButton))
{
    ResumeButton.OnClick = [this] { ResumeButtonClick(); };
    ExitButton.OnClick = [this] { ExitButtonClick(); };
}

void TExitForm::ApplyTexts(const TLanguagePack& Pack)
{
    SetCaption(Pack.ExitCaptionText);
    TextLabel.SetText(Pack.ExitText);
    ResumeButton.SetText(Pack.ResumeButtonText);
    ExitButton.SetText(Pack.ExitButtonText);
}

void TExitForm::FormShow()
{
    // Each time: Enter must resume, wherever the focus was left last time.
    ResumeButton.SetFocus();
}

void TExitForm::ResumeButtonClick()
{
    SetModalResult(ResumeAnswer);
}

void TExitForm::ExitButtonClick()
{
    SetModalResult(ExitAnswer);
}

int ExitConfirmation()
{
    // ExitForm starts as nullptr and must have been created before this is called.
    return ExitForm->ShowModal();
}
