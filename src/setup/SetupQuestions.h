#pragma once
// The installation run's questions as the command line wants them answered,
// each question and its answer told to the run's log:
// - the wizard asks with its dialogs;
// - /SILENT replaces existing files as Yes to all, and asks only for a
//   missing volume (a person at the machine can insert it) and, after the
//   progress dialog's Cancel, whether to exit;
// - /VERYSILENT, and /SUPPRESSMSGBOXES in any mode, ask nobody: files are
//   replaced, a Cancel or a refusal ends the extraction, and a missing
//   volume fails the run. The prompts' own default buttons (No, Resume,
//   Retry) would ask again for ever.
#include "DialogQuestions.h"
#include "SetupOptions.h"

class TRunObserver;

class TSetupQuestions : public ExtractQuestions {
public:
    TSetupQuestions(const TSetupOptions& Options, TRunObserver* Log);

    int AskOverwrite(const std::string& Text) override;
    int ConfirmExit() override;
    int AskForVolume(const std::string& Text) override;

private:
    int Answered(const std::string& Question, int Answer, const char* AnswerText);

    TDialogQuestions Dialogs;
    bool ReplacesAll;  // no overwrite prompt
    bool AsksNobody;   // no question at all
    TRunObserver* Log;
};
