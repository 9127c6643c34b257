/*
 * Answers the extraction's questions with modal dialogs, turning each dialog's answer into the
 * codes that ExtractQuestions uses.
 */
#include "DialogQuestions.h"

#include "Unit_ExitForm.h"
#include "Unit_OverwriteForm.h"
#include "VolumePrompt.h"

int TDialogQuestions::AskOverwrite(const std::string& Text)
{
    OverwriteForm->OverwriteLabel.SetText(Text);
    return OverwriteForm->ShowModal();
}

int TDialogQuestions::ConfirmExit()
{
    return ExitConfirmation() == ExitAnswer ? Exit : Resume;
}

int TDialogQuestions::AskForVolume(const std::string& Text)
{
    // AskForVolume is true for Cancel, which becomes GiveUp; OK becomes Retry.
    return ::AskForVolume(Text) ? GiveUp : Retry;
}
