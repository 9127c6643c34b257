// The real Setup.exe over previous installations whose uninstall entry or
// Install.log cannot be trusted: a damaged stamp line, an uninstall entry in
// the Windows folder, an old log that cannot be read when Next comes. Each
// test runs in a Wine prefix of its own (one ctest per test).
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "TempDir.h"
#include "Unit_Uninstall.h"

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Driver;
namespace Id = MainFormId;

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";

void SetUninstallString(const std::string& Value)
{
    HKEY Key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, UninstallKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(Key, "UninstallString", 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                   static_cast<DWORD>(Value.size() + 1));
    RegCloseKey(Key);
}

std::optional<std::string> UninstallString()
{
    char Value[1024] = {};
    DWORD Size = sizeof Value - 1;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, UninstallKey.c_str(), "UninstallString", RRF_RT_REG_SZ, nullptr, Value,
                     &Size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(Value);
}

// A file's stamp as the log records it.
std::string Stamp(const std::string& Path)
{
    WIN32_FILE_ATTRIBUTE_DATA Data;
    FILETIME Local;
    WORD Date = 0, Time = 0;
    if (!GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data) ||
        !FileTimeToLocalFileTime(&Data.ftLastWriteTime, &Local) || !FileTimeToDosDateTime(&Local, &Date, &Time))
        return "missing " + Path;
    return std::to_string(static_cast<std::int32_t>((static_cast<std::uint32_t>(Date) << 16) | Time));
}

// An old installation's log: the head, then "{program files}" with the
// entries given as name and stamp line.
void WriteOldLog(const std::string& Dir, const std::vector<std::pair<std::string, std::string>>& Entries)
{
    std::string Text = "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\nLexovant\r\n\r\n{program files}\r\n";
    for (const auto& [Name, StampLine] : Entries)
        Text += Name + "\r\n" + StampLine + "\r\n";
    WriteWholeFile(Dir + "\\Install.log", Text + "\r\n");
}

class RemovalSafety : public testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // Every file of the medium in Dir, and the uninstall entry pointing there.
    void ExpectInstalledIn(const std::string& Dir)
    {
        for (const std::string& Name : Medium.Files())
            EXPECT_TRUE(Exists(Dir + "\\" + Name)) << Name;
        EXPECT_EQ(UninstallString(), Dir + "\\Uninst.exe");
        const std::string Log = ReadWholeFile(Dir + "\\Install.log");
        EXPECT_EQ(Log.rfind("Lexovant installation log\r\n0\r\n", 0), 0u);
        EXPECT_NE(Log.find("\r\n{program folder files}\r\n"), std::string::npos);
    }

    TInstallMedium Medium;
};

// A stamp line that is not a number once stopped every Next with a
// conversion error: now its file is kept and the installation goes on.
TEST_F(RemovalSafety, ABadStampLineKeepsItsFileAndNextInstalls)
{
    const std::string Dir = "C:\\Old\\Lexovant";
    CreateDirectoryA("C:\\Old", nullptr);
    CreateDirectoryA(Dir.c_str(), nullptr);
    for (const char* Name : {"Mine.txt", "Huge.txt", "Named.txt", "Unchanged.txt"})
        WriteWholeFile(Dir + "\\" + Name, Name);
    WriteOldLog(Dir, {{"Mine.txt", "abc"},
                      {"Huge.txt", "99999999999"},
                      {"Named.txt", "Data\\Named.txt"},
                      {"Unchanged.txt", Stamp(Dir + "\\Unchanged.txt")}});
    SetUninstallString(Dir + "\\Uninst.exe");

    TSetupRun Run(Medium);
    EXPECT_EQ(Run.ToConfirmation(), Dir) << "the previous installation is found";
    Run.Install();
    Run.ExpectFinishedThenFinish();

    for (const char* Name : {"Mine.txt", "Huge.txt", "Named.txt"})
        EXPECT_EQ(ReadWholeFile(Dir + "\\" + Name), Name) << "an unverifiable file is kept";
    EXPECT_FALSE(Exists(Dir + "\\Unchanged.txt")) << "the rest of the log is removed as ever";
    ExpectInstalledIn(Dir);
}

// An uninstall entry in the Windows folder, with a log there that lists a
// file of that folder: no previous installation, nothing deleted there.
TEST_F(RemovalSafety, AnUninstallEntryInTheWindowsFolderIsNoPreviousInstallation)
{
    char Windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(Windows, MAX_PATH), 0u);
    const std::string Victim = std::string(Windows) + "\\LexovantVictim.txt";
    WriteWholeFile(Victim, "the system's");
    WriteOldLog(Windows, {{"LexovantVictim.txt", "0"}, {"win.ini", "0"}});
    SetUninstallString(std::string(Windows) + "\\Uninst.exe");
    ASSERT_TRUE(Exists(std::string(Windows) + "\\win.ini"));

    TSetupRun Run(Medium);
    const std::string Default = DefaultDirectory();
    EXPECT_EQ(Run.ToConfirmation(), Default) << "a first installation's directory is offered";
    Run.Install();
    Run.ExpectFinishedThenFinish();

    EXPECT_EQ(ReadWholeFile(Victim), "the system's");
    EXPECT_TRUE(Exists(std::string(Windows) + "\\win.ini"));
    EXPECT_TRUE(Exists(std::string(Windows) + "\\Install.log"));
    ExpectInstalledIn(Default);
}

// The old log was readable at start but is locked when Next comes: one
// clear error, and the next Next installs over the old files.
TEST_F(RemovalSafety, AnOldLogThatCannotBeReadIsReportedOnceThenNextInstalls)
{
    const std::string Dir = "C:\\Old\\Lexovant";
    CreateDirectoryA("C:\\Old", nullptr);
    CreateDirectoryA(Dir.c_str(), nullptr);
    WriteWholeFile(Dir + "\\Old.txt", "old");
    WriteOldLog(Dir, {{"Old.txt", Stamp(Dir + "\\Old.txt")}});
    SetUninstallString(Dir + "\\Uninst.exe");

    TSetupRun Run(Medium);
    EXPECT_EQ(Run.ToConfirmation(), Dir);
    HANDLE Locked = CreateFileA((Dir + "\\Install.log").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Locked, INVALID_HANDLE_VALUE);
    Run.Install();
    auto Error = WaitForMessageBox(Run.Process(), 30000);
    CloseHandle(Locked);
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->Caption, "Setup");
    EXPECT_NE(Error->Text.find(Dir + "\\Install.log"), std::string::npos) << Error->Text;
    EXPECT_NE(Error->Text.find(PreviousInstallationKeptText), std::string::npos) << Error->Text;
    ASSERT_TRUE(Answer(*Error, "OK"));
    EXPECT_TRUE(Run.Shows(Id::ConfirmPanel));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Run.Item(Id::NextButton)); }, 5000));

    Run.Install();
    Run.ExpectFinishedThenFinish();
    EXPECT_EQ(ReadWholeFile(Dir + "\\Old.txt"), "old") << "the removal was not tried again";
    ExpectInstalledIn(Dir);
}

}  // namespace
