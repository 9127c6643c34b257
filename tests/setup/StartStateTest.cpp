// Start-up's search for a previous installation, against the real registry
// of the Wine prefix. Each case sets up its own uninstall entry, Install.log
// and "ProgramFilesDir", and the fixture puts everything back afterwards.
#include "SetupPars.h"
#include "ShellFolders.h"
#include "StartState.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// The entry that FindPreviousInstallation reads; each test writes it and the fixture deletes it.
const char* const UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";
const char* const CurrentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

// An ASSERT here returns only from this helper. Binary mode keeps the CR LF pairs of the log texts
// byte for byte.
void WriteFile(const std::string& Path, const std::string& Bytes)
{
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    ASSERT_NE(File, nullptr) << Path;
    std::fwrite(Bytes.data(), 1, Bytes.size(), File);
    std::fclose(File);
}

// Size comes back as the stored length, terminator included, so the value can be written back
// exactly with its Type; a value over 1024 bytes gives nothing.
std::optional<std::string> ReadValue(HKEY Key, const char* Name, DWORD& Type)
{
    char Buffer[1024];
    DWORD Size = sizeof Buffer;
    if (RegQueryValueExA(Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(Buffer), &Size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(Buffer, Size);
}

// Each test starts without an uninstall entry and with a fresh folder under the temp path;
// TearDown restores ProgramFilesDir when it existed.
class StartState : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, CurrentVersionKey, 0, KEY_ALL_ACCESS, &CurrentVersion),
                  ERROR_SUCCESS);
        SavedProgramFiles = ReadValue(CurrentVersion, "ProgramFilesDir", SavedType);
        // The return value is ignored because the key is usually not there.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, UninstallKey);
        char Temp[MAX_PATH];
        GetTempPathA(MAX_PATH, Temp);
        // The process id keeps runs that happen at the same time apart.
        Dir = std::string(Temp) + "lexovant-start-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(Dir.c_str(), nullptr);
    }
    void TearDown() override
    {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, UninstallKey);
        if (SavedProgramFiles)
            RegSetValueExA(CurrentVersion, "ProgramFilesDir", 0, SavedType,
                           reinterpret_cast<const BYTE*>(SavedProgramFiles->data()),
                           static_cast<DWORD>(SavedProgramFiles->size()));
        RegCloseKey(CurrentVersion);
        // Install.log may be left as a file or as a directory, so both removals are tried.
        DeleteFileA((Dir + "\\Install.log").c_str());
        RemoveDirectoryA((Dir + "\\Install.log").c_str());
        RemoveDirectoryA(Dir.c_str());
    }

    void SetProgramFiles(const std::string& Value)
    {
        // The length counts the terminating zero.
        RegSetValueExA(CurrentVersion, "ProgramFilesDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                       static_cast<DWORD>(Value.size() + 1));
    }
    void SetUninstallString(const std::string& Value, DWORD Type = REG_SZ)
    {
        HKEY Key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, UninstallKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key,
                                  nullptr),
                  ERROR_SUCCESS);
        // For REG_DWORD, Value is ignored and the number 7 is stored, so the uninstaller is not a
        // string.
        if (Type == REG_DWORD) {
            DWORD Number = 7;
            RegSetValueExA(Key, "UninstallString", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Number), 4);
        } else {
            RegSetValueExA(Key, "UninstallString", 0, Type, reinterpret_cast<const BYTE*>(Value.c_str()),
                           static_cast<DWORD>(Value.size() + 1));
        }
        RegCloseKey(Key);
    }
    // Page and PrevInstallFound start away from the values a run without a previous installation
    // gives, so the checks show FindPreviousInstallation setting them rather than leaving them as
    // they were.
    TSetupPars Found()
    {
        TSetupPars Pars;
        Pars.Page = 3;
        Pars.PrevInstallFound = true;
        FindPreviousInstallation(Pars);
        return Pars;
    }

    HKEY CurrentVersion = nullptr;
    std::optional<std::string> SavedProgramFiles;
    DWORD SavedType = REG_SZ;
    std::string Dir;
};

// Rows cover a trailing backslash ("D:\\Apps\\" does not give a double one), a drive root, a
// missing value and an empty one, all with the fixed fallback.
TEST_F(StartState, DefaultsWithoutAnUninstallEntry)
{
    struct Case {
        std::optional<std::string> ProgramFiles;  // nothing: the value is removed
        const char* InstallDir;
    } const Cases[] = {
        {"C:\\Program Files", "C:\\Program Files\\Lexovant"},
        {"D:\\Apps\\", "D:\\Apps\\Lexovant"},
        {"E:\\", "E:\\Lexovant"},
        {std::nullopt, "C:\\Program Files\\Lexovant"},
        {"", "C:\\Program Files\\Lexovant"},  // an empty value would give a relative path
    };
    for (const Case& C : Cases) {
        // Every row sets or deletes the value itself, so no row depends on the one before it.
        if (C.ProgramFiles)
            SetProgramFiles(*C.ProgramFiles);
        else
            RegDeleteValueA(CurrentVersion, "ProgramFilesDir");
        TSetupPars Pars = Found();
        EXPECT_EQ(Pars.InstallDir, C.InstallDir) << C.InstallDir;
        EXPECT_EQ(Pars.ProgFolder, "Lexovant");
        EXPECT_FALSE(Pars.PrevInstallFound);
        EXPECT_EQ(Pars.Page, 0);
        EXPECT_EQ(Pars.PrevInstallDir, "");
    }
    // A value of another type counts as missing.
    DWORD Number = 1;
    // Written after the loop, so the last row's value is replaced.
    RegSetValueExA(CurrentVersion, "ProgramFilesDir", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Number), 4);
    EXPECT_EQ(Found().InstallDir, "C:\\Program Files\\Lexovant");
}

// The uninstaller lies in Dir, so its Install.log is read. The folder is the line after an exact
// "{program folder}" line; another case, blanks around it or no line after it means no previous
// installation, while an empty line is accepted as an empty folder.
TEST_F(StartState, PreviousInstallationByItsLog)
{
    SetProgramFiles("C:\\Program Files");
    SetUninstallString(Dir + "\\Uninst.exe");
    struct Case {
        const char* Name;
        std::optional<std::string> Log;  // nothing: no Install.log
        std::optional<std::string> Folder;  // nothing: not found
    } const Cases[] = {
        {"log with the marker", "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\nMy Tools\\Lexovant\r\n",
         "My Tools\\Lexovant"},
        {"marker then an empty line", "h\r\n{program folder}\r\n\r\n", ""},
        {"marker as the last line", "h\r\n{program folder}\r\n", std::nullopt},
        {"marker in other case", "{Program Folder}\r\nF\r\n", std::nullopt},
        {"marker with blanks", " {program folder} \r\nF\r\n", std::nullopt},
        {"no log", std::nullopt, std::nullopt},
    };
    for (const Case& C : Cases) {
        // Removed first, so the "no log" row really finds none.
        DeleteFileA((Dir + "\\Install.log").c_str());
        if (C.Log)
            WriteFile(Dir + "\\Install.log", *C.Log);
        TSetupPars Pars = Found();
        // PrevInstallDir comes from the uninstaller's path whether the log names a folder or not.
        EXPECT_EQ(Pars.PrevInstallDir, Dir) << C.Name;
        EXPECT_EQ(Pars.PrevInstallFound, C.Folder.has_value()) << C.Name;
        if (C.Folder) {
            EXPECT_EQ(Pars.InstallDir, Dir) << C.Name;
            EXPECT_EQ(Pars.ProgFolder, *C.Folder) << C.Name;
            EXPECT_EQ(Pars.PrevProgFolder, *C.Folder) << C.Name;
        } else {
            // Without a usable log the defaults stay, even though an uninstaller was found.
            EXPECT_EQ(Pars.InstallDir, "C:\\Program Files\\Lexovant") << C.Name;
            EXPECT_EQ(Pars.ProgFolder, "Lexovant") << C.Name;
        }
    }
}

TEST_F(StartState, LogThatCannotBeReadCountsAsMissing)
{
    SetProgramFiles("C:\\Program Files");
    SetUninstallString(Dir + "\\Uninst.exe");
    // Locked by another opener that shares nothing.
    WriteFile(Dir + "\\Install.log", "{program folder}\r\nF\r\n");
    // A share mode of 0 makes every other open of the file fail while this handle is held; it is
    // closed only after the search.
    HANDLE Locked = CreateFileA((Dir + "\\Install.log").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Locked, INVALID_HANDLE_VALUE);
    TSetupPars Pars = Found();
    CloseHandle(Locked);
    EXPECT_FALSE(Pars.PrevInstallFound);
    EXPECT_EQ(Pars.InstallDir, "C:\\Program Files\\Lexovant");
    // A directory of that name.
    DeleteFileA((Dir + "\\Install.log").c_str());
    // A directory where the log should be must not count as a log either.
    ASSERT_TRUE(CreateDirectoryA((Dir + "\\Install.log").c_str(), nullptr));
    EXPECT_FALSE(Found().PrevInstallFound);
}

// The comment on each row gives the directory taken from that uninstaller path; in every row the
// previous installation is not found.
TEST_F(StartState, UninstallerPathsOfEveryShape)
{
    SetProgramFiles("C:\\Program Files");
    struct Case {
        const char* Uninstaller;
        DWORD Type;
        const char* PrevInstallDir;
    } const Cases[] = {
        {"C:\\Uninst.exe", REG_SZ, "C:\\"},        // a drive root keeps its backslash
        {"C:Uninst.exe", REG_SZ, "C:"},            // drive-relative: not a usable directory
        {"Uninst.exe", REG_SZ, ""},                // no directory at all
        {"Tools\\Uninst.exe", REG_SZ, "Tools"},    // relative to the current directory
        {"", REG_DWORD, ""},                       // not a string: no uninstaller
    };
    // Logs where the relative paths would lead, in the current directory
    // (in the installer: the medium). They must not be read.
    CreateDirectoryA("Tools", nullptr);
    // Both logs name a folder, so reading either of them would set PrevInstallFound.
    WriteFile("Install.log", "{program folder}\r\nF\r\n");
    WriteFile("Tools\\Install.log", "{program folder}\r\nF\r\n");
    for (const Case& C : Cases) {
        // Each row rewrites UninstallString; the REG_DWORD row stores the number 7 and ignores the
        // empty text.
        SetUninstallString(C.Uninstaller, C.Type);
        TSetupPars Pars = Found();
        EXPECT_EQ(Pars.PrevInstallDir, C.PrevInstallDir) << C.Uninstaller;
        EXPECT_FALSE(Pars.PrevInstallFound) << C.Uninstaller;
        EXPECT_EQ(Pars.InstallDir, "C:\\Program Files\\Lexovant") << C.Uninstaller;
    }
    DeleteFileA("Install.log");
    DeleteFileA("Tools\\Install.log");
    RemoveDirectoryA("Tools");
}

std::string Environment(const char* Name)
{
    char Value[MAX_PATH + 1] = {};
    // The length counts no terminator when the value fits; a missing variable gives 0 and one that
    // is too long gives the size it needs, and both fail the check.
    DWORD Length = GetEnvironmentVariableA(Name, Value, sizeof Value);
    EXPECT_TRUE(Length > 0 && Length < sizeof Value) << Name;
    return Value;
}

std::string WindowsFolder()
{
    char Path[MAX_PATH + 1] = {};
    GetWindowsDirectoryA(Path, MAX_PATH);
    return Path;
}

// The folder above Path; a drive root keeps its backslash.
std::string Parent(const std::string& Path)
{
    // "C:\\Users\\Name" gives "C:\\Users", and "C:\\Users" gives "C:", which becomes "C:\\".
    std::string Above = Path.substr(0, Path.rfind('\\'));
    return Above.size() == 2 && Above[1] == ':' ? Above + "\\" : Above;
}

// A log in a folder of the system or of a user as a whole names no previous
// installation: the removal would delete what it lists there.
TEST_F(StartState, NoPreviousInstallationInAFolderOfTheSystemOrOfAUser)
{
    SetProgramFiles("C:\\Program Files");
    // A drive root, the Windows folder and the user's profile.
    for (const std::string& Folder : {std::string("C:\\"), WindowsFolder(), Environment("USERPROFILE")}) {
        // A root already ends in a backslash, so "C:\\" gives "C:\\Install.log", not
        // "C:\\\\Install.log".
        const std::string Log = Folder + (Folder.back() == '\\' ? "" : "\\") + "Install.log";
        // Asserting that no log is there means the test never overwrites, and then deletes, a file
        // that was already there.
        ASSERT_EQ(GetFileAttributesA(Log.c_str()), INVALID_FILE_ATTRIBUTES) << Log;
        WriteFile(Log, "{program folder}\r\nTheir Folder\r\n");
        SetUninstallString(Folder + (Folder.back() == '\\' ? "" : "\\") + "Uninst.exe");
        TSetupPars Pars = Found();
        // Deleted before the checks, so no log is left in a system folder once the checks run.
        DeleteFileA(Log.c_str());
        EXPECT_FALSE(Pars.PrevInstallFound) << Folder;
        EXPECT_EQ(Pars.InstallDir, "C:\\Program Files\\Lexovant") << Folder;
        EXPECT_EQ(Pars.ProgFolder, "Lexovant") << Folder;
    }
}

// Drive roots in any case, share roots, device paths, and the Windows folder reached through ".",
// ".." or a trailing dot all count as shared; a folder named Lexovant below any of them does not.
TEST(SharedSystemFolder, TheSystemsAndTheUsersFoldersAndThoseAboveThem)
{
    const std::string Windows = WindowsFolder();
    const std::string Profile = Environment("USERPROFILE");
    const std::string ProgramFiles = Environment("ProgramFiles");
    const std::string AppData = Environment("APPDATA");
    const std::string Temp = Environment("TEMP");
    const struct {
        std::string Dir;
        bool Shared;
    } Cases[] = {
        {"C:\\", true},
        {"c:\\", true},
        {"Z:\\", true},
        {"Z:\\.", true},
        {"\\\\server\\share", true},
        {"\\\\server\\share\\", true},
        {"\\\\?\\C:\\Lexovant", true},
        {"\\\\.\\C:\\Lexovant", true},
        {Windows, true},
        {Windows + "\\", true},
        {Windows + "\\system32", true},
        {Windows + "\\SYSTEM32\\..", true},
        {Windows + "\\.\\Fonts", true},
        {Windows + "\\Lexovant\\..", true},
        {Windows + ".", true},  // Windows drops a trailing dot
        {ProgramFiles, true},
        {ProgramFiles + "\\Common Files", true},
        {Profile, true},
        {Parent(Profile), true},  // every user's profile lies below it
        {AppData, true},
        {Parent(AppData), true},
        {Temp, true},
        {GetProgramsFolder(nullptr), true},
        {Parent(GetProgramsFolder(nullptr)), true},  // the Start menu
        {ProgramFiles + "\\Lexovant", false},
        {"C:\\Lexovant", false},
        {"C:\\Win", false},
        {Windows + "\\Lexovant", false},
        {Profile + "\\Lexovant", false},
        {AppData + "\\Lexovant", false},
        {Temp + "\\Lexovant", false},
        {GetProgramsFolder(nullptr) + "\\Lexovant", false},
        {"\\\\server\\share\\Lexovant", false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(IsSharedSystemFolder(C.Dir), C.Shared) << C.Dir;
}

// Under Wine the host's home (and the folders above it) is reached through
// the drive that maps the host's root.
TEST(SharedSystemFolder, TheHostsHomeUnderWine)
{
    char Value[MAX_PATH + 1] = {};
    DWORD Length = GetEnvironmentVariableA("WINEHOMEDIR", Value, sizeof Value);
    if (Length == 0 || Length > MAX_PATH || std::string(Value).rfind("\\??\\", 0) != 0)
        GTEST_SKIP() << "not under Wine";
    const std::string Home = std::string(Value).substr(4);
    EXPECT_TRUE(IsSharedSystemFolder(Home)) << Home;
    EXPECT_TRUE(IsSharedSystemFolder(Parent(Home))) << Home;
    EXPECT_FALSE(IsSharedSystemFolder(Home + "\\Lexovant")) << Home;
}

}  // namespace
