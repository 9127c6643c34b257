// The wait for a missing volume: the prompt until the volume is there, and
// the exit confirmation as the only way out.
#include "MemoryFiles.h"
#include "VolumeQuestion.h"

#include <gtest/gtest.h>

namespace {

const std::string Path = "D:\\Setup.d02";

// The volume appears when the user answers the prompt for the Nth time.
class InsertingQuestions : public ScriptedQuestions {
public:
    InsertingQuestions(MemoryFiles& Files, int InsertAt) : Files(Files), InsertAt(InsertAt) {}
    int AskForVolume(const std::string& Text) override
    {
        if (++Prompts == InsertAt)
            Files.Files[Path] = "volume";
        return ScriptedQuestions::AskForVolume(Text);
    }

private:
    MemoryFiles& Files;
    int InsertAt, Prompts = 0;
};

TEST(VolumePromptText, EveryPlaceholderBecomesTheNumber)
{
    EXPECT_EQ(VolumePromptText("Insert disk %dn%.", 2), "Insert disk 2.");
    EXPECT_EQ(VolumePromptText("%dn%/%dn%", 12), "12/12");
    EXPECT_EQ(VolumePromptText("%DN% %d", 3), "%DN% %d");
}

TEST(WaitForVolume, AsksUntilTheVolumeIsThereOrTheUserLeaves)
{
    using Q = ExtractQuestions;
    const std::string Prompt = "V:Disk 2\n\n" + Path;
    struct Case {
        const char* Name;
        int InsertAt;  // 0: never
        std::vector<int> VolumeAnswers, ExitAnswers;
        bool Waited;
        std::vector<std::string> Asked;
    } Cases[] = {
        {"there at once", -1, {}, {}, true, {}},
        {"there after the first Retry", 1, {Q::Retry}, {}, true, {Prompt}},
        {"Retry while still missing asks again", 2, {Q::Retry, Q::Retry}, {}, true, {Prompt, Prompt}},
        {"giving up, then Resume, asks again", 0, {Q::GiveUp, Q::GiveUp}, {Q::Resume, Q::Exit}, false,
         {Prompt, "E", Prompt, "E"}},
        {"giving up, then Exit, ends the wait", 0, {Q::GiveUp}, {Q::Exit}, false, {Prompt, "E"}},
        // Inserted while the prompt is open, but given up: the exit
        // confirmation decides, and Resume finds the volume.
        {"given up with the volume there, then Resume", 1, {Q::GiveUp, Q::Retry}, {Q::Resume}, true,
         {Prompt, "E", Prompt}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        MemoryFiles Files;
        if (C.InsertAt < 0)
            Files.Files[Path] = "volume";
        InsertingQuestions Questions(Files, C.InsertAt);
        Questions.VolumeAnswers = C.VolumeAnswers;
        Questions.ExitAnswers = C.ExitAnswers;
        EXPECT_EQ(WaitForVolume(Files, Questions, "Disk %dn%", 2, Path), C.Waited);
        EXPECT_EQ(Questions.Asked, C.Asked);
        EXPECT_TRUE(Questions.VolumeAnswers.empty());
        EXPECT_TRUE(Questions.ExitAnswers.empty());
    }
}

}  // namespace
