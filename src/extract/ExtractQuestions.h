#pragma once
// The questions the extraction may ask: the overwrite prompt, the exit
// confirmation and the prompt for a missing volume. In the product they are
// the modal dialogs of src/dialogs; tests answer from a script, and a run
// without the wizard may answer them itself.
#include <string>

class ExtractQuestions {
public:
    // Answers of the overwrite prompt...
    static constexpr int Yes = 1, No = 2, YesToAll = 3;
    // ...of the exit confirmation...
    static constexpr int Resume = 1, Exit = 2;
    // ...and of the volume prompt.
    static constexpr int Retry = 1, GiveUp = 2;

    virtual ~ExtractQuestions() = default;
    // Shows the overwrite prompt with Text on its label.
    virtual int AskOverwrite(const std::string& Text) = 0;
    virtual int ConfirmExit() = 0;
    // Asks for a missing volume, Text saying which and where.
    virtual int AskForVolume(const std::string& Text) = 0;
};
