#pragma once
// The extraction's questions asked with the program's own dialogs: the
// overwrite prompt OverwriteForm, the exit confirmation ExitForm and the
// system's message box for a missing volume.
#include "ExtractQuestions.h"

class TDialogQuestions : public ExtractQuestions {
public:
    int AskOverwrite(const std::string& Text) override;
    int ConfirmExit() override;
    int AskForVolume(const std::string& Text) override;
};
