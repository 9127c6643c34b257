// Setup.exe started by a deployment tool: the command line's choices, no
// window (or only the progress dialog), the exit codes and the log of the
// run's own steps. Each test runs in a Wine prefix of its own.
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "InstallMedium.h"
#include "Installed.h"
#include "SetupRun.h"
#include "TempDir.h"

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Driver;

const std::string DefaultDir = DefaultDirectory();
const std::string RunLog = "C:\\setup-run.log";

// Runs Setup.exe with Arguments until it ends; its exit code.
DWORD RunSetup(const TInstallMedium& Medium, const std::string& Arguments, const std::string& WorkDir = {})
{
    TProgram Setup(Medium.SetupExe(), Arguments, WorkDir.empty() ? Medium.Dir() : WorkDir);
    EXPECT_TRUE(Setup.WaitForExit(120000)) << "Setup " << Arguments << " ends by itself";
    return Setup.ExitCode();
}

// The run log's lines without their times; a line cut short by a kill
// would have no CR LF and is not counted.
std::vector<std::string> RunLogSteps()
{
    const std::string Text = ReadWholeFile(RunLog);
    std::vector<std::string> Steps;
    for (std::string::size_type From = 0, End; (End = Text.find("\r\n", From)) != std::string::npos; From = End + 2) {
        const std::string Line = Text.substr(From, End - From);
        EXPECT_GT(Line.size(), 25u) << Line;
        EXPECT_EQ(Line.substr(23, 2), "  ") << "a time of 23 characters begins each line: " << Line;
        Steps.push_back(Line.substr(25));
    }
    return Steps;
}

bool Logged(const std::vector<std::string>& Steps, const std::string& Start)
{
    for (const std::string& Step : Steps)
        if (Step.rfind(Start, 0) == 0)
            return true;
    return false;
}

// The first step that begins with each of Starts, in that order.
void ExpectInOrder(const std::vector<std::string>& Steps, const std::vector<std::string>& Starts)
{
    std::size_t At = 0;
    for (const std::string& Start : Starts) {
        while (At < Steps.size() && Steps[At].rfind(Start, 0) != 0)
            ++At;
        ASSERT_LT(At, Steps.size()) << "no \"" << Start << "\" after the steps before it";
    }
}

// The shell links are read through COM.
class Unattended : public testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
};

void ExpectNothingInstalled()
{
    EXPECT_FALSE(Exists(DefaultDir));
    EXPECT_FALSE(Exists(ProgramsFolder() + "\\Lexovant"));
    EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"));
}

// The wizard first, then the same choices from the command line over it,
// then other choices: each run leaves exactly what the wizard leaves, and
// each removes the installation before it.
TEST_F(Unattended, InstallsAsTheWizardDoesAndOverAPreviousInstallation)
{
    TInstallMedium Medium;
    {
        TSetupRun Wizard(Medium);
        Wizard.ToConfirmation();
        Wizard.Install();
        Wizard.ExpectFinishedThenFinish();
    }
    ExpectInstalled(Medium, DefaultDir);
    const std::vector<std::string> WizardLog = LogLines(DefaultDir);

    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /DIR=\"" + DefaultDir + "\" /GROUP=Lexovant /LANG=English /LOG=" + RunLog),
              0u);
    ExpectInstalled(Medium, DefaultDir);
    // Line for line the wizard's log, up to the stamps of the new files.
    std::vector<std::string> SilentLog = LogLines(DefaultDir);
    ASSERT_EQ(SilentLog.size(), WizardLog.size());
    for (std::size_t I = 0; I < SilentLog.size(); ++I) {
        if (I < 7 || I % 2 == 1 || SilentLog[I].empty() || SilentLog[I][0] == '{') {
            EXPECT_EQ(SilentLog[I], WizardLog[I]) << "line " << I + 1;
        }
    }
    const std::vector<std::string> Steps = RunLogSteps();
    ExpectInOrder(Steps, {"Setup started with \"/VERYSILENT", "Language English",
                          "Previous installation in " + DefaultDir, "Installation directory " + DefaultDir,
                          "Program folder Lexovant", "Checking the medium",
                          "Removing the previous installation in " + DefaultDir, "Deleted " + DefaultDir + "\\",
                          "Created " + DefaultDir + "\\Install.log", "Extracting into " + DefaultDir,
                          "Opened the volume " + Medium.Dir() + "\\Setup.d01", "Writing " + DefaultDir + "\\",
                          "Opened the volume " + Medium.Dir() + "\\Setup.d02", "Writing " + DefaultDir + "\\English.lng",
                          "Shortcut Lexovant\\Lexovant.lnk", "Registry HKLM\\Software\\Lexovant: Language = English",
                          "Exit code 0"});
    EXPECT_EQ(Steps.back(), "Exit code 0");

    // Dashes, any case, a path with blanks in quotes, a nested folder.
    const std::string OtherDir = "C:\\Other Place\\Lexovant";
    EXPECT_EQ(RunSetup(Medium, "-verysilent \"/dir=" + OtherDir + "\" /Group=\"Tools\\Woorden\" /LANG=nederlands"),
              0u);
    EXPECT_FALSE(Exists(DefaultDir)) << "the previous installation is removed";
    EXPECT_FALSE(Exists(ProgramsFolder() + "\\Lexovant"));
    for (const std::string& Name : Medium.Files())
        EXPECT_TRUE(SameBytes(OtherDir + "\\" + Name, Medium.Source(Name))) << Name;
    EXPECT_EQ(LogLines(OtherDir)[4], "Tools\\Woorden");
    EXPECT_TRUE(Exists(ProgramsFolder() + "\\Tools\\Woorden\\Lexovant.lnk"));
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, "Software\\Lexovant", "Language"), "Nederlands");
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), OtherDir + "\\Uninst.exe");
}

TEST_F(Unattended, ExitCode1ForAnArgumentOrAChoiceThatSetupRefusesWithNothingDone)
{
    TInstallMedium Medium;
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /QUIET"), 1u);
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /DIR"), 1u);
    // A drive that does not exist fails the directory page's check.
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /DIR=Q:\\Lexovant /LOG=" + RunLog), 1u);
    const std::vector<std::string> Steps = RunLogSteps();
    EXPECT_TRUE(Logged(Steps, "Error: ")) << "the pack's text for a folder it cannot use";
    EXPECT_EQ(Steps.back(), "Exit code 1");
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /LANG=Klingon"), 1u);
    ExpectNothingInstalled();
}

TEST_F(Unattended, ExitCode2WhenTheUserStopsOnTheLanguagePage)
{
    TInstallMedium Medium;
    TSetupRun Run(Medium);
    ASSERT_TRUE(Run.Shows(MainFormId::LanguagePanel));
    ASSERT_TRUE(Click(Run.Item(MainFormId::CancelButton)));
    ASSERT_TRUE(Run.Program().WaitForExit(30000));
    EXPECT_EQ(Run.Program().ExitCode(), 2u);
}

TEST_F(Unattended, ExitCode3WhenInstallLogCannotBeCreated)
{
    TInstallMedium Medium;
    ASSERT_TRUE(CreateDirectoryA(DefaultDir.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((DefaultDir + "\\Install.log").c_str(), nullptr));
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /LOG=" + RunLog), 3u);
    const std::vector<std::string> Steps = RunLogSteps();
    EXPECT_TRUE(Logged(Steps, "Failed: ")) << "why";
    EXPECT_FALSE(Logged(Steps, "Extracting"));
}

TEST_F(Unattended, ExitCode4ForAFileInTheWayOrAMissingVolume)
{
    TInstallMedium Medium;
    // A file where the product has a directory.
    const std::string InTheWay = DefaultDir + "\\Wordlists";
    ASSERT_TRUE(CreateDirectoryA(DefaultDir.c_str(), nullptr));
    HANDLE File = CreateFileA(InTheWay.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    CloseHandle(File);
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /LOG=" + RunLog), 4u);
    EXPECT_TRUE(Logged(RunLogSteps(), "Failed: ")) << "what is in the way";
    ASSERT_TRUE(DeleteFileA(InTheWay.c_str()));

    const std::string Volume = Medium.Dir() + "\\Setup.d03", Away = Medium.Dir() + "\\Setup.d03.away";
    ASSERT_TRUE(MoveFileA(Volume.c_str(), Away.c_str()));
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT /LOG=" + RunLog), 4u);
    EXPECT_TRUE(Logged(RunLogSteps(), "Failed: The data volume " + Volume + " is missing."));
    EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"));
}

// /SILENT shows the progress dialog and asks for a missing volume, which a
// person at the machine can insert; giving up there and leaving is a
// cancelled extraction. Killed at the prompt instead, the run leaves its
// log up to that point.
TEST_F(Unattended, ExitCode5ForExitAtTheVolumePromptAndTheLogSurvivesAKill)
{
    TInstallMedium Medium;
    const std::string Volume = Medium.Dir() + "\\Setup.d03", Away = Medium.Dir() + "\\Setup.d03.away";
    ASSERT_TRUE(MoveFileA(Volume.c_str(), Away.c_str()));
    {
        TProgram Setup(Medium.SetupExe(), "/SILENT /LOG=" + RunLog, Medium.Dir());
        auto Prompt = WaitForMessageBox(Setup.ProcessId(), 60000);
        ASSERT_TRUE(Prompt) << "the volume prompt";
        EXPECT_NE(Prompt->Text.find(Volume), std::string::npos) << Prompt->Text;
        Setup.Kill();
        ASSERT_TRUE(Setup.WaitForExit(30000));
    }
    std::vector<std::string> Steps = RunLogSteps();
    ExpectInOrder(Steps, {"Setup started with \"/SILENT", "Language English", "No previous installation",
                          "Made the directory " + DefaultDir, "Created " + DefaultDir + "\\Install.log",
                          "Opened the volume " + Medium.Dir() + "\\Setup.d01",
                          "Opened the volume " + Medium.Dir() + "\\Setup.d02"});
    EXPECT_FALSE(Logged(Steps, "Exit code"));

    TProgram Setup(Medium.SetupExe(), "/SILENT /LOG=" + RunLog, Medium.Dir());
    auto Prompt = WaitForMessageBox(Setup.ProcessId(), 60000);
    ASSERT_TRUE(Prompt) << "the volume prompt";
    ASSERT_TRUE(Answer(*Prompt, "Cancel"));
    HWND Question = WaitForWindow(Setup.ProcessId(), "Exit Setup", 30000);
    ASSERT_NE(Question, nullptr) << "giving up asks whether to leave";
    ASSERT_TRUE(Click(Control(Question, ExitFormId::ExitButton)));
    ASSERT_TRUE(Setup.WaitForExit(30000));
    EXPECT_EQ(Setup.ExitCode(), 5u);
    Steps = RunLogSteps();
    EXPECT_TRUE(Logged(Steps, "Volume prompt for " + Volume + ": Cancel"));
    EXPECT_TRUE(Logged(Steps, "Exit confirmation: Exit"));
    EXPECT_EQ(Steps.back(), "Exit code 5");
}

// The wizard with /SUPPRESSMSGBOXES: nobody is asked for the missing
// volume, no box waits, the log says what happened.
TEST_F(Unattended, TheWizardWithSuppressedBoxesFailsAtAMissingVolumeWithoutABox)
{
    TInstallMedium Medium;
    const std::string Volume = Medium.Dir() + "\\Setup.d03";
    ASSERT_TRUE(DeleteFileA(Volume.c_str()));
    TSetupRun Run(Medium, {}, "/SUPPRESSMSGBOXES /LOG=" + RunLog);
    Run.ToConfirmation();
    Run.Install();
    ASSERT_TRUE(Run.Program().WaitForExit(60000)) << "the failed extraction ends Setup, no box waits";
    EXPECT_EQ(Run.Program().ExitCode(), 4u);
    const std::vector<std::string> Steps = RunLogSteps();
    ExpectInOrder(Steps, {"Language English", "Checking the medium", "Volume prompt for " + Volume + ": nobody to ask",
                          "Error: The data volume " + Volume + " is missing.", "Exit code 4"});
}

TEST_F(Unattended, StartedFromAnotherFolderFindsItsVolumesBesideItself)
{
    TInstallMedium Medium;
    TempDir Elsewhere;
    EXPECT_EQ(RunSetup(Medium, "/VERYSILENT", Elsewhere.Path()), 0u);
    ExpectInstalled(Medium, DefaultDir);
}

}  // namespace
