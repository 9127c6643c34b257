// Whole installations through the real Setup.exe on a medium of data
// volumes, driven as a user would: every page, the progress dialog, its
// prompts, the finished page. Each test runs in a Wine prefix of its own
// (one ctest per test), so the registry and the Start menu start empty.
#include "ControlIds.h"
#include "DemoIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "Installed.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "ShellLink.h"
#include "TempDir.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using namespace Driver;
namespace Id = MainFormId;
namespace fs = std::filesystem;

const std::string ExtractCaption = "Installing Lexovant";
const std::string OverwriteCaption = "Replace file";
const std::string ExitCaption = "Exit Setup";

// Gives Path a last-write time long past, so that its stamp differs from
// the one any run of today recorded.
void MakeOld(const std::string& Path)
{
    HANDLE File = CreateFileA(Path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE) << Path;
    SYSTEMTIME Past{2020, 1, 3, 1, 12, 0, 0, 0};
    FILETIME Time;
    SystemTimeToFileTime(&Past, &Time);
    EXPECT_TRUE(SetFileTime(File, nullptr, nullptr, &Time));
    CloseHandle(File);
}

const std::string DefaultDir = DefaultDirectory();

// The stand-in program's window, in whichever process shows it.
HWND WaitForProgramWindow()
{
    HWND Found = nullptr;
    WaitUntil([&] { return (Found = FindWindowA("LexovantDemoWindow", "Lexovant 1.0")) != nullptr; }, 30000);
    return Found;
}

void CloseProgramWindow(HWND Window)
{
    PostMessageA(Window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(Window); }, 10000));
}

class Installation : public testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // A whole run with the defaults and no question.
    void InstallWithDefaults()
    {
        TSetupRun Run(Medium);
        Run.ToConfirmation();
        Run.Install();
        Run.ExpectFinishedThenFinish();
    }

    TInstallMedium Medium;
};

TEST_F(Installation, FirstInstallation)
{
    ASSERT_GE(Medium.VolumeCount(), 3u);
    InstallWithDefaults();
    ExpectInstalled(Medium, DefaultDir);
    for (const char* Pack : {"English", "Nederlands"})
        EXPECT_EQ(ReadWholeFile(DefaultDir + "\\" + Pack + ".lng"), TSetupFolder::PackBytes(Pack)) << Pack;
}

TEST_F(Installation, TheProgramStartsFromItsShortcutAndOnAWordList)
{
    InstallWithDefaults();

    // The program shortcut, opened as the Start menu opens it.
    const std::string Link = ProgramsFolder() + "\\Lexovant\\Lexovant.lnk";
    ASSERT_GT(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", Link.c_str(), nullptr, nullptr, SW_SHOW)), 32);
    HWND Program = WaitForProgramWindow();
    ASSERT_NE(Program, nullptr) << "the shortcut starts Lexovant";
    CloseProgramWindow(Program);

    // A word list, opened through its association as "wine start" opens it.
    const std::string WordList = DefaultDir + "\\Wordlists\\English-Dutch\\Basics.wdl";
    char System[MAX_PATH];
    GetSystemDirectoryA(System, MAX_PATH);
    TProgram Start(std::string(System) + "\\start.exe", "\"" + WordList + "\"");
    Program = WaitForProgramWindow();
    ASSERT_NE(Program, nullptr) << "the association starts Lexovant";
    // The window comes before its controls are filled in.
    std::string Shown;
    EXPECT_TRUE(WaitUntil(
        [&] {
            Shown = Text(GetDlgItem(Program, DemoPathLabel));
            return Shown.find(WordList) != std::string::npos;
        },
        10000))
        << Shown;
    CloseProgramWindow(Program);
}

TEST_F(Installation, SecondInstallationOverTheFirst)
{
    InstallWithDefaults();
    // The user changed one word list since.
    const std::string Changed = "Wordlists\\English-Dutch\\Basics.wdl";
    WriteWholeFile(DefaultDir + "\\" + Changed, "my own words\r\n");
    MakeOld(DefaultDir + "\\" + Changed);
    // A file of the old installation that the user added is not the run's.
    WriteWholeFile(DefaultDir + "\\Notes.txt", "mine\r\n");

    TSetupRun Run(Medium);
    Run.ToConfirmation();
    // The previous installation's directory is the default.
    EXPECT_NE(Text(Run.Item(Id::ConfirmMemo)).find(DefaultDir), std::string::npos);
    Run.Install();
    // The removal kept the changed file; the extraction asks before it
    // replaces it, and nothing else.
    Run.AnswerOverwrite("Basics.wdl", OverwriteFormId::YesButton);
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium, DefaultDir);
    EXPECT_EQ(ReadWholeFile(DefaultDir + "\\Notes.txt"), "mine\r\n");
}


TEST_F(Installation, CancelThenExitEndsAtOnceAndALaterRunSucceeds)
{
    // Enough data that the extraction is still running when Cancel comes.
    TInstallMedium Large({{"Data\\Large.bin", 400 << 20}}, 150 << 20);
    {
        TSetupRun Run(Large);
        Run.ToConfirmation();
        Run.Install();
        HWND Progress = WaitForWindow(Run.Process(), ExtractCaption, 30000);
        ASSERT_NE(Progress, nullptr);
        ASSERT_TRUE(Click(Control(Progress, ExtractFormId::CancelButton)));
        HWND Question = WaitForWindow(Run.Process(), ExitCaption, 30000);
        ASSERT_NE(Question, nullptr) << "Cancel asks whether to leave";
        ASSERT_TRUE(Click(Control(Question, ExitFormId::ExitButton)));
        ASSERT_TRUE(Run.Program().WaitForExit(30000)) << "Exit ends Setup without a second question";
    }
    // What was extracted stays and is in the log, the last entry perhaps
    // without its stamp; nothing after the extraction happened.
    std::vector<std::string> Lines = LogLines(DefaultDir);
    ASSERT_GE(Lines.size(), 7u);
    EXPECT_EQ(Lines[6], "{program files}");
    EXPECT_LT(Lines.size(), 7 + 2 * Large.Files().size() + 1) << "the extraction was stopped";
    for (std::size_t I = 7; I < Lines.size() && !Lines[I].empty(); I += 2) {
        EXPECT_TRUE(Exists(DefaultDir + "\\" + Lines[I])) << Lines[I];
        if (I + 1 < Lines.size() && !Lines[I + 1].empty()) {
            EXPECT_TRUE(SameBytes(DefaultDir + "\\" + Lines[I], Large.Source(Lines[I]))) << Lines[I];
        }
    }
    EXPECT_EQ(Lines.back(), "");
    for (const char* Pack : {"English.lng", "Nederlands.lng"})
        EXPECT_FALSE(Exists(DefaultDir + "\\" + Pack)) << Pack;
    EXPECT_FALSE(Exists(ProgramsFolder() + "\\Lexovant"));
    EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"));
    EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE, "Software\\Lexovant", "Language"));
    EXPECT_FALSE(RegistryString(HKEY_CLASSES_ROOT, ".wdl", ""));

    // A later run over what is left: Yes to all at the first file it finds.
    TSetupRun Again(Large);
    Again.ToConfirmation();
    Again.Install();
    Again.AnswerOverwrite(fs::path(Lines[7]).filename().string(), OverwriteFormId::YesToAllButton);
    Again.ExpectFinishedThenFinish();
    ExpectInstalled(Large, DefaultDir);
}

TEST_F(Installation, AMissingVolumeIsAskedForByItsNumber)
{
    const std::string Volume = Medium.Dir() + "\\Setup.d03", Away = Medium.Dir() + "\\Setup.d03.away";
    ASSERT_TRUE(MoveFileA(Volume.c_str(), Away.c_str()));
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    auto Prompt = WaitForMessageBox(Run.Process(), 30000);
    ASSERT_TRUE(Prompt);
    EXPECT_EQ(Prompt->Caption, "Next disk");
    EXPECT_NE(Prompt->Text.find("insert disk 3 of"), std::string::npos) << Prompt->Text;
    ASSERT_TRUE(MoveFileA(Away.c_str(), Volume.c_str()));
    ASSERT_TRUE(Answer(*Prompt, "OK"));
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium, DefaultDir);
}

// Both packs lie in the installation directory already.
class ExistingPacks : public Installation {
protected:
    void SetUp() override
    {
        Installation::SetUp();
        WriteWholeFile(DefaultDir + "\\English.lng", "old English");
        WriteWholeFile(DefaultDir + "\\Nederlands.lng", "old Dutch");
    }
    std::string Pack(const char* Name) const { return ReadWholeFile(DefaultDir + "\\" + Name); }
};

TEST_F(ExistingPacks, NoKeepsOnePackOutOfTheLogYesReplacesTheOther)
{
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    Run.AnswerOverwrite("English.lng", OverwriteFormId::NoButton);
    Run.AnswerOverwrite("Nederlands.lng", OverwriteFormId::YesButton);
    Run.ExpectFinishedThenFinish();
    EXPECT_EQ(Pack("English.lng"), "old English");
    EXPECT_EQ(Pack("Nederlands.lng"), TSetupFolder::PackBytes("Nederlands"));
    ExpectInstalled(Medium, DefaultDir, {"Nederlands.lng"});
}

TEST_F(ExistingPacks, YesToAllAtTheFirstAsksNoMore)
{
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    Run.AnswerOverwrite("English.lng", OverwriteFormId::YesToAllButton);
    Run.ExpectFinishedThenFinish();
    EXPECT_EQ(Pack("English.lng"), TSetupFolder::PackBytes("English"));
    EXPECT_EQ(Pack("Nederlands.lng"), TSetupFolder::PackBytes("Nederlands"));
    ExpectInstalled(Medium, DefaultDir);
}

TEST_F(Installation, AFailedStepLeavesTheConfirmationPageAndNextRunsAgain)
{
    InstallWithDefaults();
    // Into another directory, whose parent turns into a file after the
    // folder check: the log cannot be made there.
    const std::string Parent = "C:\\Elsewhere", Dir = Parent + "\\Lexovant";
    TSetupRun Run(Medium);
    Run.ToConfirmation(Dir);
    WriteWholeFile(Parent, "in the way");
    Run.Install();
    auto Error = WaitForMessageBox(Run.Process(), 30000);
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->Caption, "Setup");
    EXPECT_NE(Error->Text.find("Install.log"), std::string::npos) << Error->Text;
    ASSERT_TRUE(Answer(*Error, "OK"));
    EXPECT_TRUE(Run.Shows(Id::ConfirmPanel));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Run.Item(Id::NextButton)); }, 5000));
    // The previous installation is gone already: the run removed it first.
    EXPECT_FALSE(Exists(DefaultDir + "\\Lexovant.exe"));

    ASSERT_TRUE(DeleteFileA(Parent.c_str()));
    Run.Install();
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium, Dir);
}

}  // namespace
