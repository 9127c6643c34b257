/*
 * Answers the installation run's overwrite, exit and volume questions. Each is either asked
 * through TDialogQuestions or given a fixed answer chosen from the command-line options. Every
 * question is written to the run's log with its answer. Both flags are fixed in the constructor,
 * and each method checks its flag before any dialog shows.
 */
#include "SetupQuestions.h"

#include "Error.h"
#include "RunObserver.h"

namespace {

// The prompt's text is the pack's DiskText, an empty line and the path of
// the volume looked for.
std::string LastLine(const std::string& Text)
{
    const auto Cut = Text.find_last_of('\n');
    // With no line break the whole text counts as the path; for example, "Insert\n\nD:\\" gives
    // "D:\\".
    return Cut == std::string::npos ? Text : Text.substr(Cut + 1);
}

}  // namespace

TSetupQuestions::TSetupQuestions(const TSetupOptions& Options, TRunObserver* Log)
    : ReplacesAll(Options.Mode != TSetupMode::Wizard || Options.SuppressMsgBoxes),
      AsksNobody(Options.Mode == TSetupMode::VerySilent || Options.SuppressMsgBoxes),
      Log(Log)
{
}

int TSetupQuestions::Answered(const std::string& Question, int Answer, const char* AnswerText)
{
    Report(Log, Question + ": " + AnswerText);
    return Answer;
}

int TSetupQuestions::AskOverwrite(const std::string& Text)
{
    const std::string Question = "Overwrite prompt \"" + Text + "\"";
    if (ReplacesAll)
        return Answered(Question, YesToAll, "Yes to all, unasked");
    const int Answer = Dialogs.AskOverwrite(Text);
    // Any answer other than Yes or YesToAll is logged as No.
    return Answered(Question, Answer, Answer == Yes ? "Yes" : Answer == YesToAll ? "Yes to all" : "No");
}

int TSetupQuestions::ConfirmExit()
{
    if (AsksNobody)
        return Answered("Exit confirmation", Exit, "Exit, unasked");
    const int Answer = Dialogs.ConfirmExit();
    return Answered("Exit confirmation", Answer, Answer == Exit ? "Exit" : "Resume");
}

int TSetupQuestions::AskForVolume(const std::string& Text)
{
    const std::string Question = "Volume prompt for " + LastLine(Text);
    if (AsksNobody) {
        Report(Log, Question + ": nobody to ask");
        // With nobody to ask, a missing volume ends the run with an error instead of returning
        // Cancel.
        throw TError("The data volume " + LastLine(Text) + " is missing.");
    }
    const int Answer = Dialogs.AskForVolume(Text);
    return Answered(Question, Answer, Answer == Retry ? "Retry" : "Cancel");
}
