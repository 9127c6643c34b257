// The real Uninst.exe after a real installation by Setup.exe: started from
// its Start-menu shortcut, from the uninstall entry's command, silently,
// and over logs that cannot be trusted. Each test runs in a Wine prefix of
// its own (one ctest per test), so the registry and the Start menu start
// empty.
#include "Driver.h"
#include "FileChecks.h"
#include "InstallMedium.h"
#include "RegistryValues.h"
#include "SetupRun.h"
#include "ShellLink.h"
#include "TempDir.h"

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Driver;

const std::string Caption = "Uninstall Lexovant";
const std::string Question = "Do you want to remove Lexovant and all of its components from your computer?";
const std::string Removed = "Lexovant has been removed from your computer.";
const std::string ProductKey = "Software\\Lexovant";
const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";

bool KeyExists(HKEY Root, const std::string& Path)
{
    HKEY Key;
    if (RegOpenKeyExA(Root, Path.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(Key);
    return true;
}

// Gives Path a last-write time long past: changed since the installation.
void MakeOld(const std::string& Path)
{
    HANDLE File = CreateFileA(Path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE) << Path;
    SYSTEMTIME Old{2001, 2, 0, 3, 4, 5, 6, 0};
    FILETIME Time;
    SystemTimeToFileTime(&Old, &Time);
    SetFileTime(File, nullptr, nullptr, &Time);
    CloseHandle(File);
}

// A program started by a whole command line, as the system starts the
// uninstall entry's command: the path is not quoted.
class TCommand {
public:
    explicit TCommand(std::string CommandLine)
    {
        STARTUPINFOA Startup{};
        Startup.cb = sizeof Startup;
        if (!CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, "C:\\", &Startup, &Info))
            throw std::runtime_error("Could not start " + CommandLine);
    }
    ~TCommand()
    {
        if (WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(Info.hProcess, 99);
        CloseHandle(Info.hThread);
        CloseHandle(Info.hProcess);
    }
    DWORD ProcessId() const { return Info.dwProcessId; }
    // The exit code once it has ended; nothing when it did not end in time.
    std::optional<DWORD> ExitCode(int Milliseconds)
    {
        if (WaitForSingleObject(Info.hProcess, static_cast<DWORD>(Milliseconds)) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD Code = 0;
        GetExitCodeProcess(Info.hProcess, &Code);
        return Code;
    }

private:
    PROCESS_INFORMATION Info{};
};

// The process of a visible message box with the uninstaller's caption of
// any process but Original (the summary comes from the temporary copy).
DWORD ProcessOfBox(DWORD Original, int Milliseconds, const std::string& Caption = ::Caption)
{
    DWORD Process = 0;
    WaitUntil(
        [&] {
            HWND Box = nullptr;
            while ((Box = FindWindowExA(nullptr, Box, "#32770", Caption.c_str())))
                if (IsWindowVisible(Box) && GetWindowThreadProcessId(Box, &Process) && Process != Original)
                    return true;
            Process = 0;
            return false;
        },
        Milliseconds);
    return Process;
}

// The box of that process: its text, after it was answered with Button.
std::string AnswerBox(DWORD Process, const std::string& Button, const std::string& Caption = ::Caption)
{
    std::string Shown;
    [&] {
        auto Box = WaitForMessageBox(Process, 60000);
        ASSERT_TRUE(Box) << "a box of the uninstaller";
        EXPECT_EQ(Box->Caption, Caption);
        Shown = Box->Text;
        ASSERT_TRUE(Answer(*Box, Button)) << Shown;
    }();
    return Shown;
}

std::optional<std::string> PendingDeletions()
{
    char Value[8192] = {};
    DWORD Size = sizeof Value - 2;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                     "PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, Value, &Size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string All(Value, Size);
    for (char& C : All)
        if (C == '\0')
            C = '\n';
    return All;
}

class Uninstall : public testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // Installs from the medium into the directory offered; returns it.
    std::string InstallProduct()
    {
        std::string Dir;
        [&] {
            TSetupRun Run(Medium);
            Dir = Run.ToConfirmation();
            Run.Install();
            Run.ExpectFinishedThenFinish();
            ASSERT_TRUE(Exists(Dir + "\\Uninst.exe"));
            ASSERT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey));
            // The list of installed programs shows the size of what was
            // installed: the product and the two packs.
            std::vector<std::string> Installed = Medium.Files();
            Installed.insert(Installed.end(), {"English.lng", "Nederlands.lng"});
            unsigned long long Bytes = 0;
            for (const std::string& Name : Installed) {
                WIN32_FILE_ATTRIBUTE_DATA Data;
                ASSERT_TRUE(GetFileAttributesExA((Dir + "\\" + Name).c_str(), GetFileExInfoStandard, &Data)) << Name;
                Bytes += Data.nFileSizeLow;
            }
            DWORD KiB = 0, Size = sizeof KiB;
            ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, UninstallKey.c_str(), "EstimatedSize", RRF_RT_REG_DWORD, nullptr,
                                   &KiB, &Size),
                      ERROR_SUCCESS);
            EXPECT_EQ(KiB, (Bytes + 1023) / 1024);
        }();
        return Dir;
    }

    std::string ProgramFolder() const { return ProgramsFolder() + "\\Lexovant"; }

    // Every file, shortcut, folder and value of the installation is gone,
    // but for Kept (relative to Dir).
    void ExpectRemoved(const std::string& Dir, const std::vector<std::string>& Kept = {})
    {
        // The original goes once it has ended, after the summary.
        EXPECT_TRUE(WaitUntil([&] { return !Exists(Dir + "\\Uninst.exe"); }, 30000)) << "Uninst.exe itself";
        for (const std::string& Name : Medium.Files()) {
            if (std::find(Kept.begin(), Kept.end(), Name) == Kept.end()) {
                EXPECT_FALSE(Exists(Dir + "\\" + Name)) << Name;
            }
        }
        for (const char* Name : {"English.lng", "Nederlands.lng", "Install.log", "Wordlists\\English-German"})
            EXPECT_FALSE(Exists(Dir + "\\" + Name)) << Name;
        for (const char* Link : {"Lexovant.lnk", "Read me.lnk", "Uninstall Lexovant.lnk"})
            EXPECT_FALSE(Exists(ProgramFolder() + "\\" + Link)) << Link;
        EXPECT_FALSE(Exists(ProgramFolder()));
        EXPECT_EQ(Exists(Dir), !Kept.empty());
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, ProductKey));
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ".wdl"));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "Lexovant.Wordlist"));
    }

    TInstallMedium Medium;
};

TEST_F(Uninstall, FromTheShortcutKeepsAndReportsAChangedWordListAndTheUsersOwnFile)
{
    const std::string Dir = InstallProduct();
    const std::string Changed = "Wordlists\\English-Dutch\\Basics.wdl";
    WriteWholeFile(Dir + "\\" + Changed, "my own words");
    MakeOld(Dir + "\\" + Changed);
    WriteWholeFile(Dir + "\\Notes.txt", "mine");

    TShellLink Link;
    ASSERT_EQ(Link.Load(ProgramFolder() + "\\Uninstall Lexovant.lnk"), S_OK);
    ASSERT_EQ(Link.Path(), Dir + "\\Uninst.exe");
    TProgram Original(Link.Path(), {}, Link.WorkingDirectory());
    EXPECT_EQ(AnswerBox(Original.ProcessId(), "&Yes"), Question);
    const DWORD Copy = ProcessOfBox(Original.ProcessId(), 60000);
    ASSERT_NE(Copy, 0u) << "the summary, from the copy in the temporary folder";
    EXPECT_EQ(AnswerBox(Copy, "OK"), Removed +
                                         "\r\n\r\nThese files were changed since the installation and have been kept:\r\n" +
                                         Dir + "\\" + Changed +
                                         "\r\n\r\nThese files were not installed with Lexovant and have been kept:\r\n" +
                                         Dir + "\\Notes.txt");
    ASSERT_TRUE(Original.WaitForExit(30000));
    EXPECT_EQ(Original.ExitCode(), 0u);

    ExpectRemoved(Dir, {Changed});
    EXPECT_EQ(ReadWholeFile(Dir + "\\" + Changed), "my own words");
    EXPECT_EQ(ReadWholeFile(Dir + "\\Notes.txt"), "mine");
    // The copy cannot delete itself: it is left to the next start.
    auto Pending = PendingDeletions();
    ASSERT_TRUE(Pending) << "a deletion at the next start";
    EXPECT_NE(Pending->find("Lexovant-uninstall-"), std::string::npos) << *Pending;
    EXPECT_NE(Pending->find("\\Uninst.exe"), std::string::npos) << *Pending;
}

TEST_F(Uninstall, FromTheUninstallEntrysCommandInTheInstalledLanguage)
{
    const std::string Dir = InstallProduct();
    auto Command = RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString");
    ASSERT_TRUE(Command);
    // As if Dutch had been chosen: its pack lies in the directory.
    SetString(HKEY_LOCAL_MACHINE, ProductKey, "Language", "Nederlands");

    TCommand Original(*Command);
    const std::string Dutch = "Lexovant verwijderen";
    EXPECT_EQ(AnswerBox(Original.ProcessId(), "&Yes", Dutch),
              "Wilt u Lexovant en alle onderdelen ervan van uw computer verwijderen?");
    const DWORD Copy = ProcessOfBox(Original.ProcessId(), 60000, Dutch);
    ASSERT_NE(Copy, 0u) << "the summary";
    EXPECT_EQ(AnswerBox(Copy, "OK", Dutch), "Lexovant is van uw computer verwijderd.");
    EXPECT_EQ(Original.ExitCode(30000), 0u);
    ExpectRemoved(Dir);
}

TEST_F(Uninstall, SilentRunsTellByTheirExitCodesAndTheLog)
{
    const std::string Dir = InstallProduct();

    // A wrong argument: 1, and no box when the command line asks for none;
    // the usage asked for: 0. Nothing is touched either way.
    EXPECT_EQ(TCommand("\"" + Dir + "\\Uninst.exe\" /QUIET /VERYSILENT").ExitCode(30000), 1u);
    EXPECT_EQ(TCommand("\"" + Dir + "\\Uninst.exe\" /? /SUPPRESSMSGBOXES").ExitCode(30000), 0u);
    EXPECT_TRUE(Exists(Dir + "\\Lexovant.exe"));

    // Without a log beside it: 1; /SILENT says so, as Setup shows its
    // errors, and the other two show nothing.
    CreateDirectoryA("C:\\Elsewhere", nullptr);
    ASSERT_TRUE(CopyFileA((Dir + "\\Uninst.exe").c_str(), "C:\\Elsewhere\\Uninst.exe", FALSE));
    EXPECT_EQ(TCommand("C:\\Elsewhere\\Uninst.exe /VERYSILENT").ExitCode(30000), 1u);
    EXPECT_EQ(TCommand("C:\\Elsewhere\\Uninst.exe /SILENT /SUPPRESSMSGBOXES").ExitCode(30000), 1u);
    {
        TCommand Told("C:\\Elsewhere\\Uninst.exe /SILENT");
        EXPECT_EQ(AnswerBox(Told.ProcessId(), "OK"),
                  "Lexovant cannot be removed: its installation log C:\\Elsewhere\\Install.log is missing or "
                  "cannot be read.\r\n\r\nNothing has been changed.");
        EXPECT_EQ(Told.ExitCode(30000), 1u);
    }
    EXPECT_TRUE(Exists("C:\\Elsewhere\\Uninst.exe"));

    // Declined: 2, and everything stays.
    {
        TCommand Asked("\"" + Dir + "\\Uninst.exe\"");
        EXPECT_EQ(AnswerBox(Asked.ProcessId(), "&No"), Question);
        EXPECT_EQ(Asked.ExitCode(30000), 2u);
    }
    EXPECT_TRUE(Exists(Dir + "\\Install.log"));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey));

    // A file in use cannot go: 3, and the log says what is left.
    HANDLE InUse = CreateFileA((Dir + "\\ReadMe.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               0, nullptr);
    ASSERT_NE(InUse, INVALID_HANDLE_VALUE);
    auto Quiet = RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "QuietUninstallString");
    ASSERT_EQ(Quiet, "\"" + Dir + "\\Uninst.exe\" /SILENT");
    {
        TCommand Quietly(*Quiet + " /LOG=\"C:\\uninstall log.txt\"");
        const DWORD Copy = ProcessOfBox(Quietly.ProcessId(), 60000);
        ASSERT_NE(Copy, 0u) << "what went wrong is shown";
        EXPECT_EQ(AnswerBox(Copy, "OK"),
                  "Lexovant could not be removed completely. These files are left:\r\n" + Dir + "\\ReadMe.txt");
        EXPECT_EQ(Quietly.ExitCode(60000), 3u);
    }
    CloseHandle(InUse);
    const std::string Log = ReadWholeFile("C:\\uninstall log.txt");
    EXPECT_NE(Log.find("  Could not delete " + Dir + "\\ReadMe.txt\r\n"), std::string::npos) << Log;
    EXPECT_NE(Log.find("  Left: " + Dir + "\\ReadMe.txt\r\n"), std::string::npos) << Log;
    EXPECT_NE(Log.find("  Deleted " + Dir + "\\Lexovant.exe\r\n"), std::string::npos) << Log;
    EXPECT_NE(Log.find("  Exit code 3\r\n"), std::string::npos) << Log;
    EXPECT_TRUE(Exists(Dir + "\\ReadMe.txt"));
    EXPECT_FALSE(Exists(Dir + "\\Lexovant.exe"));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey));
}

TEST_F(Uninstall, AReinstallAfterTheUninstallByTheShortNameIsAFirstInstallation)
{
    const std::string Dir = InstallProduct();
    // Started by its short name, it still knows its installation.
    char Short[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameA((Dir + "\\Uninst.exe").c_str(), Short, MAX_PATH), 0u);
    ASSERT_NE(std::string(Short), Dir + "\\Uninst.exe");
    EXPECT_EQ(TCommand(std::string(Short) + " /VERYSILENT").ExitCode(60000), 0u);
    ExpectRemoved(Dir);

    TSetupRun Run(Medium);
    EXPECT_EQ(Run.ToConfirmation(), DefaultDirectory()) << "no previous installation is found";
    Run.Install();
    Run.ExpectFinishedThenFinish();
    for (const std::string& Name : Medium.Files())
        EXPECT_TRUE(Exists(Dir + "\\" + Name)) << Name;
    EXPECT_TRUE(Exists(ProgramFolder() + "\\Uninstall Lexovant.lnk"));
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), Dir + "\\Uninst.exe");
}

// A log whose entries and program folder lead out of their base folders,
// beside a real Uninst.exe: nothing there is touched, what lies inside goes.
TEST_F(Uninstall, ALogWithEntriesOutsideItsBaseFoldersDeletesNothingThere)
{
    const std::string Dir = "C:\\Victims\\Lexovant";
    CreateDirectoryA("C:\\Victims", nullptr);
    CreateDirectoryA(Dir.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(WindowsPath(RequiredEnvironment("LEXOVANT_DEMO_UNINST")).c_str(),
                          (Dir + "\\Uninst.exe").c_str(), FALSE));
    WriteWholeFile("C:\\Victims\\Beside.txt", "beside");
    WriteWholeFile("C:\\Victim.txt", "at the root");
    const std::string StartMenu = ProgramsFolder() + "\\..";
    WriteWholeFile(StartMenu + "\\Victim.lnk", "a link of the user's");
    WriteWholeFile(Dir + "\\Inside.txt", "ours");
    WriteWholeFile(Dir + "\\Install.log",
                   "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\n..\r\n\r\n{program files}\r\n"
                   "..\\Beside.txt\r\n0\r\nC:\\Victim.txt\r\n0\r\n\\Victim.txt\r\n0\r\nInside.txt\r\n0\r\n"
                   "Uninst.exe\r\n0\r\n\r\n{program folder files}\r\nVictim.lnk\r\n0\r\n\r\n");

    EXPECT_EQ(TCommand(Dir + "\\Uninst.exe /VERYSILENT").ExitCode(60000), 0u);
    EXPECT_TRUE(WaitUntil([&] { return !Exists(Dir); }, 30000)) << "what lay inside goes, and the directory";
    EXPECT_EQ(ReadWholeFile("C:\\Victims\\Beside.txt"), "beside");
    EXPECT_EQ(ReadWholeFile("C:\\Victim.txt"), "at the root");
    EXPECT_EQ(ReadWholeFile(StartMenu + "\\Victim.lnk"), "a link of the user's");
    EXPECT_TRUE(Exists(ProgramsFolder()));
}

// An uninstaller with a log in the Windows folder: no installation
// directory at all, so nothing there is touched, whatever the log names.
TEST_F(Uninstall, AnUninstallerInTheWindowsFolderRemovesNothing)
{
    char Windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(Windows, MAX_PATH), 0u);
    const std::string Dir = Windows;
    ASSERT_TRUE(CopyFileA(WindowsPath(RequiredEnvironment("LEXOVANT_DEMO_UNINST")).c_str(),
                          (Dir + "\\Uninst.exe").c_str(), FALSE));
    WriteWholeFile(Dir + "\\LexovantVictim.txt", "the system's");
    WriteWholeFile(Dir + "\\Install.log",
                   "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\nLexovant\r\n\r\n{program files}\r\n"
                   "LexovantVictim.txt\r\n0\r\nUninst.exe\r\n0\r\n\r\n");
    SetString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString", Dir + "\\Uninst.exe");

    EXPECT_EQ(TCommand(Dir + "\\Uninst.exe /VERYSILENT /LOG=C:\\refused.txt").ExitCode(60000), 1u);
    EXPECT_EQ(ReadWholeFile(Dir + "\\LexovantVictim.txt"), "the system's");
    EXPECT_TRUE(Exists(Dir + "\\Install.log"));
    EXPECT_TRUE(Exists(Dir + "\\Uninst.exe"));
    EXPECT_TRUE(Exists(Dir + "\\win.ini"));
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), Dir + "\\Uninst.exe");
}

}  // namespace
