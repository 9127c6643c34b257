// The registry settings against the real registry of the Wine prefix, read
// back with RegQueryValueExA. The fixture removes the product's keys before
// and after each test.
#include "Registry.h"
#include "RegistryValues.h"
#include "TempDir.h"
#include "Unit_LanguagePack.h"
#include "Unit_Settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

// The product key and its uninstall entry lie under HKEY_LOCAL_MACHINE, and the association lies
// under HKEY_CLASSES_ROOT in .wdl and Lexovant.Wordlist.
const char* const ProductKey = "Software\\Lexovant";
const char* const UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";

// Reads the value as bytes into a 1024-byte buffer and returns nullopt when the key or value
// cannot be read, including data too large for the buffer. TypeOut is set only on success.
std::optional<std::string> Value(HKEY Root, const std::string& Path, const char* Name, DWORD* TypeOut = nullptr)
{
    HKEY Key;
    if (RegOpenKeyExA(Root, Path.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
        return std::nullopt;
    char Buffer[1024];
    DWORD Size = sizeof Buffer, Type = 0;
    LONG Status = RegQueryValueExA(Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(Buffer), &Size);
    RegCloseKey(Key);
    if (Status != ERROR_SUCCESS)
        return std::nullopt;
    if (TypeOut)
        *TypeOut = Type;
    // One terminating NUL is cut off so REG_SZ data compares with a plain string. Data without
    // one, or of zero bytes, is kept as it is.
    return std::string(Buffer, Size && Buffer[Size - 1] == '\0' ? Size - 1 : Size);
}

// Every key below Path with every value: "key|name" -> "type:data".
void Snapshot(HKEY Root, const std::string& Path, std::map<std::string, std::string>& Into)
{
    HKEY Key;
    if (RegOpenKeyExA(Root, Path.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
        return;
    // The key itself counts as an entry, so an empty key left behind still shows.
    Into[Path] = "(key)";
    char Name[256];
    BYTE Data[1024];
    // Enumeration ends at the first index that does not return ERROR_SUCCESS.
    for (DWORD Index = 0;; ++Index) {
        DWORD NameSize = sizeof Name, DataSize = sizeof Data, Type = 0;
        if (RegEnumValueA(Key, Index, Name, &NameSize, nullptr, &Type, Data, &DataSize) != ERROR_SUCCESS)
            break;
        // Data is kept raw, with the type as its number, so a REG_SZ value shows as "1:" and keeps
        // its terminating NUL. The default value has an empty name and shows as "path|".
        Into[Path + "|" + Name] = std::to_string(Type) + ":" + std::string(reinterpret_cast<char*>(Data), DataSize);
    }
    // Subkeys are walked after the values, each by its full path below Root.
    for (DWORD Index = 0;; ++Index) {
        DWORD NameSize = sizeof Name;
        if (RegEnumKeyExA(Key, Index, Name, &NameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        Snapshot(Root, Path + "\\" + Name, Into);
    }
    RegCloseKey(Key);
}

class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        LanguagePack = std::make_unique<TLanguagePack>();
        // The tests expect this text as the default value of Lexovant.Wordlist.
        LanguagePack->WordlistTypeText = "Lexovant-woordenlijst";
    }
    void TearDown() override
    {
        Clear();
        LanguagePack.reset();
    }
    static void Clear()
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, ProductKey);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, UninstallKey);
        RegDeleteTreeA(HKEY_CLASSES_ROOT, ".wdl");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexovant.Wordlist");
    }
    // All four trees go into one map, so comparing two snapshots compares keys, value types and
    // data at once.
    static std::map<std::string, std::string> Everything()
    {
        std::map<std::string, std::string> All;
        Snapshot(HKEY_LOCAL_MACHINE, ProductKey, All);
        Snapshot(HKEY_LOCAL_MACHINE, UninstallKey, All);
        Snapshot(HKEY_CLASSES_ROOT, ".wdl", All);
        Snapshot(HKEY_CLASSES_ROOT, "Lexovant.Wordlist", All);
        return All;
    }
};

TEST_F(Settings, WritesTheProductKeyTheUninstallEntryAndTheAssociation)
{
    struct Case {
        const char* InstallDir;
        const char* Uninstall;
        const char* Icon;
        const char* Command;
    } const Cases[] = {
        {"C:\\Program Files\\Lexovant", "C:\\Program Files\\Lexovant\\Uninst.exe",
         "C:\\Program Files\\Lexovant\\Lexovant.exe,1", "\"C:\\Program Files\\Lexovant\\Lexovant.exe\" \"%1\""},
        {"C:\\", "C:\\Uninst.exe", "C:\\Lexovant.exe,1", "\"C:\\Lexovant.exe\" \"%1\""},
        {"D:\\Lex", "D:\\Lex\\Uninst.exe", "D:\\Lex\\Lexovant.exe,1", "\"D:\\Lex\\Lexovant.exe\" \"%1\""},
    };
    // The drive-root case expects "C:\Uninst.exe" with no doubled separator, and the icon index is
    // 1 in every case.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.InstallDir);
        // Written again in each case without Clear, so each case also checks that the new
        // directory replaces the old values.
        WriteSettings("Nederlands", C.InstallDir);
        DWORD Type = 0;
        EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, ProductKey, "Language", &Type), "Nederlands");
        EXPECT_EQ(Type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "DisplayName"), "Lexovant");
        EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), C.Uninstall);
        EXPECT_EQ(Value(HKEY_CLASSES_ROOT, ".wdl", ""), "Lexovant.Wordlist");
        EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "Lexovant.Wordlist", ""), "Lexovant-woordenlijst");
        EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\DefaultIcon", ""), C.Icon);
        EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell", ""), "open");
        EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\open\\command", ""), C.Command);
    }
}

TEST_F(Settings, TheVerbKeyIsLowerCaseAndHoldsNothing)
{
    WriteSettings("English", "C:\\Lexovant");
    HKEY Shell;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell", 0, KEY_READ, &Shell), ERROR_SUCCESS);
    char Name[64];
    DWORD Size = sizeof Name;
    // Index 0 must be the only subkey, since index 1 gives ERROR_NO_MORE_ITEMS.
    ASSERT_EQ(RegEnumKeyExA(Shell, 0, Name, &Size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(Name, "open");
    // Size is both input and output, so it is reset before the second call.
    Size = sizeof Name;
    EXPECT_EQ(RegEnumKeyExA(Shell, 1, Name, &Size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(Shell);
    std::map<std::string, std::string> All = Everything();
    // The open key exists but has no "|" entry of its own, so it holds no values, not even an
    // empty default; the command sits in its subkey.
    EXPECT_EQ(All.count("Lexovant.Wordlist\\Shell\\open"), 1u);
    for (const auto& [Key, Data] : All)
        EXPECT_FALSE(Key.starts_with("Lexovant.Wordlist\\Shell\\open|")) << Key;
}

TEST_F(Settings, TwiceGivesWhatOnceGives)
{
    WriteSettings("English", "C:\\Program Files\\Lexovant");
    std::map<std::string, std::string> Once = Everything();
    WriteSettings("English", "C:\\Program Files\\Lexovant");
    // Everything compares every key, value type and datum, so the second run must neither add,
    // drop nor change anything.
    EXPECT_EQ(Everything(), Once);
    // 8 keys, 15 values (no Install.log there: no EstimatedSize)
    EXPECT_EQ(Once.size(), 23u);
}

TEST_F(Settings, ReplacesItsOwnValuesAndLeavesOthersAlone)
{
    WriteSettings("English", "C:\\Old");
    HKEY Key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, UninstallKey, 0, KEY_ALL_ACCESS, &Key), ERROR_SUCCESS);
    // 8 bytes: "Someone" and its NUL.
    RegSetValueExA(Key, "Comments", 0, REG_SZ, reinterpret_cast<const BYTE*>("Someone"), 8);
    RegCloseKey(Key);
    WriteSettings("Nederlands", "C:\\New");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, ProductKey, "Language"), "Nederlands");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), "C:\\New\\Uninst.exe");
    // A value that WriteSettings does not write survives the rewrite.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "Comments"), "Someone");
}

std::optional<DWORD> Number(HKEY Root, const std::string& Path, const char* Name)
{
    DWORD Data = 0, Size = sizeof Data;
    // RRF_RT_REG_DWORD makes a value of any other type fail, so a REG_SZ "1" would give nullopt.
    if (RegGetValueA(Root, Path.c_str(), Name, RRF_RT_REG_DWORD, nullptr, &Data, &Size) != ERROR_SUCCESS)
        return std::nullopt;
    return Data;
}

TEST_F(Settings, TheUninstallEntryHasWhatTheListOfInstalledProgramsShows)
{
    WriteSettings("English", "C:\\Program Files\\Lexovant");
    DWORD Type = 0;
    // The list's icon uses index 0, while the association's icon uses index 1.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "DisplayIcon"), "C:\\Program Files\\Lexovant\\Lexovant.exe,0");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "DisplayVersion", &Type), "1.0");
    EXPECT_EQ(Type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "Publisher"), "Lexovant");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "InstallLocation"), "C:\\Program Files\\Lexovant");
    // The path is quoted because it holds a space.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "QuietUninstallString"),
              "\"C:\\Program Files\\Lexovant\\Uninst.exe\" /SILENT");
    EXPECT_EQ(Number(HKEY_LOCAL_MACHINE, UninstallKey, "NoModify"), 1u);
    EXPECT_EQ(Number(HKEY_LOCAL_MACHINE, UninstallKey, "NoRepair"), 1u);
    // The two values that start-up reads, as they were.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "DisplayName"), "Lexovant");
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), "C:\\Program Files\\Lexovant\\Uninst.exe");
}

TEST_F(Settings, TheEstimatedSizeCountsTheFilesTheLogNamesInKiB)
{
    TempDir Dir;
    // Every entry is stamped 0. gone.bin is never created, and "..\outside.bin" points outside the
    // directory.
    const std::string Log = "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\nLexovant\r\n\r\n"
                            "{program files}\r\na.bin\r\n0\r\nsub\\b.bin\r\n0\r\ngone.bin\r\n0\r\n..\\outside.bin\r\n0\r\n\r\n";
    // Install.log itself is not among the log's entries.
    WriteWholeFile(Dir.Path() + "\\Install.log", Log);
    WriteWholeFile(Dir.Path() + "\\a.bin", std::string(1500, 'a'));
    CreateDirectoryA((Dir.Path() + "\\sub").c_str(), nullptr);
    WriteWholeFile(Dir.Path() + "\\sub\\b.bin", std::string(2048, 'b'));
    WriteWholeFile(Dir.Path() + "\\unlisted.bin", std::string(100000, 'c'));
    WriteSettings("English", Dir.Path());
    // 3548 bytes: 3.46 KiB, rounded up; the unlisted file and the one
    // outside do not count, the gone one is nothing.
    EXPECT_EQ(Number(HKEY_LOCAL_MACHINE, UninstallKey, "EstimatedSize"), 4u);
}

TEST_F(Settings, RemovalTakesBackWhatWasWrittenForThisInstallationOnly)
{
    // The directory is matched regardless of letter case. The association goes only while its
    // command, or with no verb keys its icon, still leads to this installation. The product key
    // and the uninstall entry go only while UninstallString still does.
    struct Case {
        const char* Name;
        const char* Removed;                 // the installation taken away
        std::function<void()> Meanwhile;     // what happened after WriteSettings for C:\Lex
        // EntryGoes covers the product key and the uninstall entry, and AssociationGoes covers
        // .wdl and Lexovant.Wordlist.
        bool EntryGoes, AssociationGoes;
    } const Cases[] = {
        {"this installation", "C:\\Lex", [] {}, true, true},
        {"the same, in other letter case", "c:\\LEX", [] {}, true, true},
        {"another directory", "C:\\Other", [] {}, false, false},
        {"the association taken over since", "C:\\Lex",
         [] { SetString(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\open\\command", "", "\"D:\\X.exe\" \"%1\""); },
         true, false},
        {"the verb keys removed first, as the removal of the files does", "C:\\Lex",
         [] { RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\open"); }, true, true},
        {"no verb keys, and the icon another program's", "C:\\Lex",
         [] {
             RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\open");
             SetString(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\DefaultIcon", "", "D:\\X.exe,1");
         },
         true, false},
        {"installed elsewhere since", "C:\\Lex",
         [] { SetString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString", "D:\\Lex\\Uninst.exe"); }, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from cleared keys and a fresh WriteSettings for C:\Lex.
        Clear();
        WriteSettings("English", "C:\\Lex");
        C.Meanwhile();
        // An empty result is expected in every case, including those where keys stay.
        EXPECT_TRUE(RemoveSettings(C.Removed).empty());
        std::map<std::string, std::string> Left = Everything();
        // Only the top key of each tree is checked here.
        for (const char* Key : {ProductKey, UninstallKey})
            EXPECT_EQ(Left.count(Key), C.EntryGoes ? 0u : 1u) << Key;
        for (const char* Key : {".wdl", "Lexovant.Wordlist"})
            EXPECT_EQ(Left.count(Key), C.AssociationGoes ? 0u : 1u) << Key;
    }
}

TEST_F(Settings, RemovalLeavesWhatOthersAddedToItsKeys)
{
    WriteSettings("English", "C:\\Lex");
    // The verb, the value and the product value added here all come after WriteSettings, as
    // another program's would.
    SetString(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\print\\command", "", "print.exe \"%1\"");
    SetString(HKEY_CLASSES_ROOT, ".wdl", "Content Type", "text/plain");
    SetString(HKEY_LOCAL_MACHINE, ProductKey, "Licence", "ABC");
    EXPECT_TRUE(RemoveSettings("C:\\Lex").empty());
    std::map<std::string, std::string> Left = Everything();
    // Exactly the others' data stays, with the keys that hold it. The open verb, DefaultIcon, both
    // default values, Language and the whole uninstall entry are gone. REG_SZ data shows with type
    // 1 and its NUL, as Snapshot records it.
    const std::map<std::string, std::string> Expected = {
        {"Software\\Lexovant", "(key)"},
        {"Software\\Lexovant|Licence", "1:ABC" + std::string(1, '\0')},
        {".wdl", "(key)"},
        {".wdl|Content Type", "1:text/plain" + std::string(1, '\0')},
        {"Lexovant.Wordlist", "(key)"},
        {"Lexovant.Wordlist\\Shell", "(key)"},
        {"Lexovant.Wordlist\\Shell\\print", "(key)"},
        {"Lexovant.Wordlist\\Shell\\print\\command", "(key)"},
        {"Lexovant.Wordlist\\Shell\\print\\command|", "1:print.exe \"%1\"" + std::string(1, '\0')},
    };
    EXPECT_EQ(Left, Expected);
}

}  // namespace
