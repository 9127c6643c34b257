// The real extraction sequence over the real volume steps, on volumes in
// memory: what ends the data, with and without a deadline on the pieces.
#include "ChainSteps.h"
#include "FileError.h"
#include "MemoryFiles.h"
#include "Unit_Logfile.h"
#include "VolumeBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const std::string Zero(1, '\0');  // a last byte of 0: no volume follows

// The dialog's part played by the test: the bar counted, the end recorded,
// a missing volume never there.
class MemorySteps : public TChainSteps {
public:
    MemorySteps(MemoryFiles& Files, ScriptedQuestions& Questions, TLogFile& Log,
                std::chrono::steady_clock::duration PieceTime)
        : TChainSteps(Files, Questions, "Replace %f%?", Log, "C:\\T", "", PieceTime)
    {
    }
    void StepProgress() override { ++Progress; }
    void FinishOk() override { Ended += "ok"; }
    void FinishCancel() override { Ended += "cancel"; }

    int Progress = 0;
    std::string Ended;

protected:
    bool WaitForVolume(int, const std::string& Name) override { return Files.FileExists(Name); }
};

// Setup.d01 with Bytes, extracted into C:\T through the sequence.
struct Extraction {
    explicit Extraction(const std::string& Volume1, std::chrono::steady_clock::duration PieceTime = 1h)
        : Steps(Files, Questions, Log, PieceTime)
    {
        Files.Files["Setup.d01"] = Volume1;
    }
    // The sequence's end: "ok", "cancel", or the error that ended it.
    std::string Go()
    {
        TExtractSequence Sequence{Steps, Steps.Counts, [](const std::function<void()>& Step) { Step(); },
                                  [] { return false; }};
        try {
            Sequence.Execute();
        } catch (const FileError& Error) {
            return Error.what();
        }
        return Steps.Ended;
    }
    // The log's program-files section as it stands.
    std::string Logged()
    {
        const std::string& Text = Files.Files["C:\\T\\Install.log"];
        return Text.substr(Text.find("{program files}\r\n") + 17);
    }

    MemoryFiles Files{{"C:\\T"}};
    ScriptedQuestions Questions;
    TLogFile Log{Files, "C:\\T", "Lexovant", "Header"};
    MemorySteps Steps;
};

// A deadline that has passed cuts every piece as short as it can be, so the
// piece that writes the last data byte returns right after it: the empty
// files behind it are still made and logged.
TEST(ChainSteps, EmptyFilesAfterTheLastDataByteAreMadeWhateverTheDeadline)
{
    const std::string Volume = Long(250) + Header("e0", 0) + Header("f", 250) + Pattern(250, 4) + Header("e1", 0) +
                               Header("d\\e2", 0) + Zero;
    for (auto PieceTime : {-1s, std::chrono::seconds(1h)}) {
        Extraction R(Volume, PieceTime);
        EXPECT_EQ(R.Go(), "ok") << PieceTime.count();
        EXPECT_EQ(R.Files.Files["C:\\T\\f"], Pattern(250, 4));
        EXPECT_EQ(R.Files.Files.count("C:\\T\\e1"), 1u) << PieceTime.count();
        EXPECT_EQ(R.Files.Files.count("C:\\T\\d\\e2"), 1u) << PieceTime.count();
        EXPECT_EQ(R.Logged(), "e0\r\n100\r\nf\r\n101\r\ne1\r\n102\r\nd\\e2\r\n103\r\n") << PieceTime.count();
        EXPECT_EQ(R.Steps.Progress, 124);
    }
}

// The total size and the entries must agree: otherwise the extraction would
// end as a success with a file cut short or never made.
TEST(ChainSteps, EntriesThatDoNotAddUpToTheTotalAreADamagedVolume)
{
    const std::string Big = Pattern(3000, 2);
    struct Case {
        const char* What;
        std::string Volume;
        std::string Shown;
        std::string Made;  // what f holds
    } const Cases[] = {
        {"a total smaller than the files", Long(50) + Header("f", 3000) + Big + Zero,
         "Damaged volume Setup.d01: the total size ends 2950 bytes before the end of C:\\T\\f", Big.substr(0, 50)},
        {"a total of 0 before a file", Long(0) + Header("f", 3000) + Big + Zero,
         "Damaged volume Setup.d01: it holds data after the total size is reached", "<none>"},
        {"a file longer than the data", Long(50) + Header("f", 3000) + Big.substr(0, 50) + Zero,
         "Damaged volume Setup.d01: the total size ends 2950 bytes before the end of C:\\T\\f", Big.substr(0, 50)},
        {"a file after the total", Long(50) + Header("f", 50) + Big.substr(0, 50) + Header("g", 1) + "x" + Zero,
         "Damaged volume Setup.d01: it holds data after the total size is reached", Big.substr(0, 50)},
        {"an empty file, then a file", Long(50) + Header("f", 50) + Big.substr(0, 50) + Header("e", 0) +
                                           Header("g", 1) + "x" + Zero,
         "Damaged volume Setup.d01: it holds data after the total size is reached", Big.substr(0, 50)},
    };
    for (const Case& C : Cases) {
        for (auto PieceTime : {-1s, std::chrono::seconds(1h)}) {
            Extraction R(C.Volume, PieceTime);
            std::string Ended = R.Go();
            EXPECT_EQ(Ended.rfind(C.Shown, 0), 0u) << C.What << ": " << Ended;
            EXPECT_EQ(R.Steps.Ended, "") << C.What;
            auto Made = R.Files.Files.find("C:\\T\\f");
            EXPECT_EQ(Made == R.Files.Files.end() ? "<none>" : Made->second, C.Made) << C.What;
            EXPECT_EQ(R.Files.Files.count("C:\\T\\g"), 0u) << C.What;
        }
    }
}

TEST(ChainSteps, ATotalOfZeroMakesTheEmptyFilesThatFollowAndNothingElse)
{
    Extraction Nothing(Long(0) + Zero);
    EXPECT_EQ(Nothing.Go(), "ok");
    EXPECT_EQ(Nothing.Logged(), "");

    Extraction Empty(Long(0) + Header("e1", 0) + Header("e2", 0) + Zero, -1s);
    EXPECT_EQ(Empty.Go(), "ok");
    EXPECT_EQ(Empty.Files.Files.count("C:\\T\\e2"), 1u);
    EXPECT_EQ(Empty.Logged(), "e1\r\n100\r\ne2\r\n101\r\n");
}

// The deadline leaves the empty file to the end of the data, where its
// prompt is asked.
TEST(ChainSteps, GivingUpAtAnEmptyFileAfterTheDataEndsWithCancel)
{
    Extraction R(Long(3) + Header("f", 3) + "abc" + Header("e", 0) + Zero, -1s);
    R.Files.Files["C:\\T\\e"] = "mine";
    R.Questions.OverwriteAnswers = {ExtractQuestions::No};
    R.Questions.ExitAnswers = {ExtractQuestions::Exit};
    EXPECT_EQ(R.Go(), "cancel");
    EXPECT_EQ(R.Questions.Asked, (std::vector<std::string>{"O:Replace e?", "E"}));
    EXPECT_EQ(R.Files.Files["C:\\T\\e"], "mine");
}

}  // namespace
