// The overwrite prompt's text and its loop of questions.
#include "MemoryFiles.h"
#include "OverwritePrompt.h"

#include <gtest/gtest.h>

namespace {

TEST(OverwritePromptText, EveryPlaceholderBecomesTheNamePart)
{
    EXPECT_EQ(OverwritePromptText("%f% exists. Replace %f%?", "C:\\Prog\\Data\\a.txt"), "a.txt exists. Replace a.txt?");
    EXPECT_EQ(OverwritePromptText("[%f%]", "C:a.txt"), "[a.txt]");
    EXPECT_EQ(OverwritePromptText("[%f%]", "plain"), "[plain]");
    EXPECT_EQ(OverwritePromptText("%F% and %f", "C:\\x"), "%F% and %f");  // case-sensitive, whole placeholder only
    EXPECT_EQ(OverwritePromptText("%f%%f%", "C:\\%f%"), "%f%%f%");        // the name is not searched again
}

TEST(ConfirmOverwrite, AnswersOutsideTheThreeAskAgain)
{
    ScriptedQuestions Questions;
    Questions.OverwriteAnswers = {0, 7, ExtractQuestions::Yes};
    bool OverwriteAll = false;
    EXPECT_TRUE(ConfirmOverwrite(Questions, "%f%", "C:\\x", OverwriteAll));
    EXPECT_EQ(Questions.Asked, (std::vector<std::string>{"O:x", "O:x", "O:x"}));
    EXPECT_FALSE(OverwriteAll);
}

}  // namespace
