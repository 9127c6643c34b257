// The installation run as a function: how its end comes back to the caller,
// with the extraction and the questions played by the test.
#include "InstallationRun.h"
#include "MemoryFiles.h"
#include "SetupPars.h"
#include "TempDir.h"
#include "Unit_ExtractForm.h"
#include "Unit_LanguagePack.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps each step name the run reports, in arrival order, so a test can compare the whole sequence
// at once.
class RecordingObserver : public TRunObserver {
public:
    std::vector<std::string> Steps;
    void Step(const std::string& What) override { Steps.push_back(What); }
};

// The current directory for one test.
struct InDirectory {
    // Saves the current directory and switches to Dir. The tests put Setup.d01 into Scratch (or
    // leave it out) and switch there, and the recorded jobs show Scratch as the medium directory,
    // so the run finds its medium through the current directory.
    explicit InDirectory(const std::string& Dir)
    {
        char Saved[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, Saved);
        Before = Saved;
        SetCurrentDirectoryA(Dir.c_str());
    }
    // Restores the saved directory when the test's scope ends, also when an ASSERT leaves early.
    ~InDirectory() { SetCurrentDirectoryA(Before.c_str()); }
    std::string Before;
};

struct RunFixture {
    TempDir Scratch;
    TSetupPars Pars;
    ScriptedQuestions Questions;
    RecordingObserver Observer;
    std::optional<TExtractResult> Extracted;  // what the extraction returns; none: it must not be asked
    std::vector<std::string> Jobs;             // "target|medium" of each extraction asked for

    RunFixture()
    {
        // Sets the global LanguagePack to an empty pack for the fixture's lifetime; the destructor
        // releases it again.
        LanguagePack = std::make_unique<TLanguagePack>();
        Pars.InstallDir = Scratch.Path() + "\\Lexovant";
        Pars.ProgFolder = "Lexovant";
        // A previous installation that is not there: its removal would
        // throw, so a run that gets that far says so.
        Pars.PrevInstallFound = true;
        Pars.PrevInstallDir = Scratch.Path() + "\\NoSuchInstallation";
        Pars.PrevProgFolder = "NoSuchFolder";
    }
    ~RunFixture() { LanguagePack.reset(); }

    // Builds fresh tools on each call but records into the same Jobs and Observer, so a second
    // Install adds to what the first left. The extraction lambda logs every job as "target|medium"
    // and returns the scripted result, or throws when the test set none.
    TRunOutcome Install()
    {
        TRunTools Tools{Questions,
                        [this](const TExtractJob& Job) {
                            Jobs.push_back(Job.TargetDir + "|" + Job.MediumDir);
                            if (!Extracted)
                                throw std::logic_error("an extraction that the test did not expect");
                            return *Extracted;
                        },
                        nullptr, &Observer};
        return InstallProduct(Pars, {}, Tools);
    }
};

// No Setup.d01 in Scratch: the run ends at the medium check, PrevInstallFound stays true to show
// no removal was tried, and no extraction is asked.
TEST(InstallProduct, AMediumNotFoundFailsBeforeAnythingIsRemoved)
{
    RunFixture R;
    InDirectory Here(R.Scratch.Path());
    TRunOutcome Outcome = R.Install();
    EXPECT_EQ(Outcome.End, TRunEnd::FailedBeforeExtraction);
    EXPECT_EQ(Outcome.Error.rfind("Could not find Setup.d01: ", 0), 0u) << Outcome.Error;
    EXPECT_FALSE(Outcome.Shown);
    EXPECT_TRUE(R.Pars.PrevInstallFound);
    EXPECT_TRUE(R.Jobs.empty());
    EXPECT_EQ(R.Observer.Steps, std::vector<std::string>{"Checking the medium"});
}

// Each case scripts an extraction end and expects it back as the run's end, with the same error
// text and whether the dialog showed it.
TEST(InstallProduct, TheExtractionsEndBecomesTheRunsEnd)
{
    struct Case {
        const char* Name;
        TExtractEnd Extracted;
        TRunEnd End;
        std::string Error;
        bool Shown;
    } Cases[] = {
        {"cancelled", TExtractEnd::Cancelled, TRunEnd::Cancelled, "", false},
        {"failed, shown by the dialog", TExtractEnd::Failed, TRunEnd::Failed, "Damaged volume Setup.d01", true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        RunFixture R;
        // No previous installation, so no removal step appears and the step list is exactly four
        // entries.
        R.Pars.PrevInstallFound = false;
        // Five zero bytes pass the medium check; the extraction is played by the lambda, so the
        // volume's content is never needed.
        WriteWholeFile(R.Scratch.Path() + "\\Setup.d01", std::string(5, '\0'));
        InDirectory Here(R.Scratch.Path());
        TExtractResult Extracted;
        Extracted.End = C.Extracted;
        Extracted.Error = C.Error;
        R.Extracted = Extracted;
        TRunOutcome Outcome = R.Install();
        EXPECT_EQ(Outcome.End, C.End);
        EXPECT_EQ(Outcome.Error, C.Error);
        EXPECT_EQ(Outcome.Shown, C.Shown);
        // With Scratch as C:\T this is the single job "C:\T\Lexovant|C:\T".
        EXPECT_EQ(R.Jobs, (std::vector<std::string>{R.Pars.InstallDir + "|" + R.Scratch.Path()}));
        // The log was begun before the extraction and stays.
        EXPECT_TRUE(std::filesystem::exists(R.Pars.InstallDir + "\\Install.log"));
        EXPECT_EQ(R.Observer.Steps,
                  (std::vector<std::string>{"Checking the medium", "Made the directory " + R.Pars.InstallDir,
                                            "Created " + R.Pars.InstallDir + "\\Install.log",
                                            "Extracting into " + R.Pars.InstallDir}));
    }
}

// The first run clears PrevInstallFound after its attempt to remove the missing installation; the
// second run, with the same Pars, skips the removal and still reaches the extraction.
TEST(InstallProduct, TheRemovalIsTriedOnceOnly)
{
    RunFixture R;
    WriteWholeFile(R.Scratch.Path() + "\\Setup.d01", std::string(5, '\0'));
    InDirectory Here(R.Scratch.Path());
    TExtractResult Extracted;
    Extracted.End = TExtractEnd::Cancelled;
    R.Extracted = Extracted;
    R.Install();
    EXPECT_FALSE(R.Pars.PrevInstallFound);
    ASSERT_GE(R.Observer.Steps.size(), 2u);
    EXPECT_EQ(R.Observer.Steps[1], "Removing the previous installation in " + R.Pars.PrevInstallDir);
    // Cleared so only the second run's steps are checked.
    R.Observer.Steps.clear();
    R.Install();
    ASSERT_FALSE(R.Observer.Steps.empty());
    for (const std::string& Step : R.Observer.Steps)
        EXPECT_NE(Step.rfind("Removing", 0), 0u) << Step;
    EXPECT_EQ(R.Observer.Steps.back(), "Extracting into " + R.Pars.InstallDir);
}

}  // namespace
