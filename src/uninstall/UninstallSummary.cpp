/*
 * Builds the text of the closing box: the removed text when the outcome counts as done, otherwise
 * the not-removed heading with each path and then any stopping error. After that comes each
 * non-empty list of kept files, under its own heading and after a blank line.
 */
#include "UninstallSummary.h"

namespace {

void AddList(std::string& Text, const std::string& Heading, const std::vector<std::string>& Paths)
{
    if (Paths.empty())
        return;
    Text += "\r\n\r\n" + Heading;
    for (const std::string& Path : Paths)
        Text += "\r\n" + Path;
}

}  // namespace

std::string SummaryText(const TUninstallTexts& Texts, const TUninstallOutcome& Outcome)
{
    std::string Text;
    if (Outcome.Exit() == UninstallDone) {
        Text = Texts.RemovedText;
    } else {
        if (!Outcome.NotRemoved.empty())
            Text = Texts.NotRemovedText;
        for (const std::string& Path : Outcome.NotRemoved)
            Text += "\r\n" + Path;
        // The error that stopped the removal says itself what is left.
        if (!Outcome.Error.empty())
            Text += (Text.empty() ? "" : "\r\n\r\n") + Outcome.Error;
    }
    AddList(Text, Texts.KeptChangedText, Outcome.Kept);
    AddList(Text, Texts.KeptOtherText, Outcome.Others);
    return Text;
}
