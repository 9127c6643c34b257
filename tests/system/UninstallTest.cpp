// The removal of a previous installation against the real file system and
// registry of the Wine prefix.
#include "Error.h"
#include "FileError.h"
#include "FileStamp.h"
#include "LogReaders.h"
#include "RemovalFixture.h"
#include "Registry.h"
#include "Unit_Uninstall.h"

#include <optional>

namespace {

// One "{program files}" section, its files made beforehand, and what is
// left afterwards.
enum class Recorded { Same, Zero, Later, EmptyLine, NoLine, NoStamp, Damaged };

// One file entry of a "{program files}" section: the name written into the log and which kind of
// stamp line, if any, follows it.
struct Entry {
    std::string Name;
    Recorded Stamp;
};

// One row of the table below: Line2 becomes the log's second line through Head, Files are made
// before the run, Entries are written into the section, and Kept and Gone are checked after it.
struct RemovalCase {
    const char* Name;
    std::string Line2;
    std::vector<std::string> Files;  // made before the run, all with the same time
    std::vector<Entry> Entries;
    std::vector<std::string> Kept;  // relative to the install directory; "" is the directory itself
    std::vector<std::string> Gone;
};

// Adds nothing to RemovalFixture; the tests use its directories (Install, Folder, Programs, Temp)
// as they are.
class Removal : public RemovalFixture {};

TEST_F(Removal, DeletesUnchangedFilesAndTheDirectoriesThisEmpties)
{
    // All cases share one install directory, which is emptied at the end of each pass, so no case
    // sees another's files or log.
    const RemovalCase Cases[] = {
        {"an unchanged file is deleted, and with it the log and the directory", "0", {"Lexovant.exe"},
         {{"Lexovant.exe", Recorded::Same}}, {}, {"Lexovant.exe", "Install.log", ""}},
        {"a changed file stays, and so do its directories", "0", {"Data\\Sub\\File.txt"},
         {{"Data\\Sub\\File.txt", Recorded::Later}}, {"Data\\Sub\\File.txt", "Data\\Sub", "Data", ""}, {"Install.log"}},
        {"a stamp of 0 deletes the file whatever its stamp", "0", {"A.txt"}, {{"A.txt", Recorded::Zero}}, {},
         {"A.txt", ""}},
        {"an empty line 2 deletes without comparing", "", {"A.txt", "B\\C.txt"},
         {{"A.txt", Recorded::NoLine}, {"B\\C.txt", Recorded::NoLine}}, {}, {"A.txt", "B\\C.txt", "B", ""}},
        {"Data\\Sub goes, then Data only when empty", "0", {"Data\\Sub\\File.txt", "Data\\Keep.txt"},
         {{"Data\\Sub\\File.txt", Recorded::Same}}, {"Data\\Keep.txt", "Data", ""}, {"Data\\Sub\\File.txt", "Data\\Sub"}},
        {"Data\\Sub and Data both go when empty", "0", {"Data\\Sub\\File.txt", "Data\\Other.txt"},
         {{"Data\\Sub\\File.txt", Recorded::Same}, {"Data\\Other.txt", Recorded::Same}}, {}, {"Data\\Sub", "Data", ""}},
        {"a cancelled run's last file, without a stamp, stays", "0", {"A.txt", "B.txt"},
         {{"A.txt", Recorded::Same}, {"B.txt", Recorded::EmptyLine}}, {"B.txt", ""}, {"A.txt", "Install.log"}},
        {"a file not there only leads to its directory steps", "0", {}, {{"Gone\\File.txt", Recorded::Zero}}, {},
         {"Install.log", ""}},
        {"a file the user added keeps the directory", "0", {"A.txt", "Mine.txt"}, {{"A.txt", Recorded::Same}},
         {"Mine.txt", ""}, {"A.txt", "Install.log"}},
        {"names compare whatever their case", "0", {"Lexovant.exe", "Data\\Sub\\File.txt"},
         {{"LEXOVANT.exe", Recorded::Same}, {"data\\SUB\\file.TXT", Recorded::Same}}, {},
         {"Lexovant.exe", "Data\\Sub\\File.txt", "Data\\Sub", "Data", ""}},
        {"a stamp the writer could not read keeps its file", "0", {"A.txt", "B.txt"},
         {{"A.txt", Recorded::NoStamp}, {"B.txt", Recorded::Same}}, {"A.txt", ""}, {"B.txt", "Install.log"}},
        {"a damaged stamp line keeps its file, and the next entries are handled", "0", {"Data\\A.txt", "B.txt"},
         {{"Data\\A.txt", Recorded::Damaged}, {"B.txt", Recorded::Same}}, {"Data\\A.txt", "Data", ""},
         {"B.txt", "Install.log"}},
    };
    for (const RemovalCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The previous pass may have removed the directory, so it is made again; the result is not
        // checked, since it may also still be there.
        CreateDirectoryA(Install.c_str(), nullptr);
        for (const std::string& File : C.Files)
            Put(CombinePath(Install, File));
        // Head builds the log's opening lines around C.Line2; an empty Line2 is what makes the
        // "deletes without comparing" case skip every stamp.
        std::vector<std::string> Lines = Head(C.Line2);
        Lines.insert(Lines.end(), {"", "{program files}"});
        for (const Entry& E : C.Entries) {
            Lines.push_back(E.Name);
            std::string Path = CombinePath(Install, E.Name);
            // Same writes the file's current stamp so it matches; Zero writes "0", which deletes
            // whatever the file's stamp; Later adds 1 << 5 = 32 so the stamps differ; EmptyLine
            // and NoLine leave the stamp blank or out; NoStamp and Damaged write values that keep
            // the file.
            switch (E.Stamp) {
            case Recorded::Same: Lines.push_back(StampText(Path)); break;
            case Recorded::Zero: Lines.push_back("0"); break;
            case Recorded::Later: Lines.push_back(std::to_string(FileStampOf(Path) + (1 << 5))); break;  // a minute
            case Recorded::EmptyLine: Lines.push_back(""); break;
            // No stamp line at all, so the next name follows directly; this only reads right with
            // an empty Line2, as in the one case that uses it.
            case Recorded::NoLine: break;
            case Recorded::NoStamp: Lines.push_back(std::to_string(NoFileStamp)); break;
            case Recorded::Damaged: Lines.push_back("abc"); break;
            }
        }
        // The empty line closes the section, as every log in these tests ends.
        Lines.push_back("");
        WriteLog(Lines);

        // Folder is given as the program folder, and these logs have no "{program folder files}"
        // section.
        RemovePreviousInstallation(nullptr, Install, Folder);

        for (const std::string& Path : C.Kept)
            EXPECT_TRUE(Exists(CombinePath(Install, Path))) << "kept: " << Path;
        for (const std::string& Path : C.Gone)
            EXPECT_FALSE(Exists(CombinePath(Install, Path))) << "gone: " << Path;
        // Kept files and directories would stop the next case from starting empty; errors are
        // ignored so a missing directory does not throw.
        std::error_code Ignored;
        std::filesystem::remove_all(Install, Ignored);
    }
}

TEST_F(Removal, ShortcutsAndTheirFolderLevelsGoButNotTheProgramsFolder)
{
    // Two levels below Folder, so the removal has to empty B, then A, then Folder itself, and stop
    // at Programs.
    const std::string ProgFolder = Folder + "\\A\\B";
    const std::string Shortcuts = CombinePath(Programs, ProgFolder);
    // Uninstall.lnk is recorded with "0" below and is deleted whatever its stamp; Lexovant.lnk is
    // recorded with its real stamp.
    Put(CombinePath(Shortcuts, "Lexovant.lnk"));
    Put(CombinePath(Shortcuts, "Uninstall.lnk"));
    Put(CombinePath(Install, "Lexovant.exe"));
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", ProgFolder, "", "{program files}",
              "Lexovant.exe", StampText(CombinePath(Install, "Lexovant.exe")), "", "{program folder files}",
              "Lexovant.lnk", StampText(CombinePath(Shortcuts, "Lexovant.lnk")), "Uninstall.lnk", "0", ""});

    RemovePreviousInstallation(nullptr, Install, ProgFolder);

    EXPECT_FALSE(Exists(CombinePath(Programs, Folder))) << "A\\B, A and the folder above them are removed";
    EXPECT_TRUE(Exists(Programs));
    EXPECT_FALSE(Exists(Install));
}

TEST_F(Removal, ALogWithoutShortcutsStillHasItsFilesRemoved)
{
    Put(CombinePath(Install, "Lexovant.exe"));
    // No "{program folder files}" section at all; the files section alone still empties and
    // removes the install directory.
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}", "Lexovant.exe",
              StampText(CombinePath(Install, "Lexovant.exe")), ""});
    RemovePreviousInstallation(nullptr, Install, Folder);
    EXPECT_FALSE(Exists(Install));
}

// Stamp lines that are no 32-bit decimal number, as a damaged or tampered
// log holds them: the files stay, everything else is removed as usual.
TEST_F(Removal, StampLinesThatAreNoNumberKeepTheirFiles)
{
    // "12x" has trailing letters, "abc" and "-" have no digits, "99999999999" does not fit in 32
    // bits, and "Lexovant.exe" is a name where a stamp belongs.
    const std::vector<std::string> Bad = {"12x", "abc", "99999999999", "-", "Lexovant.exe"};
    std::vector<std::string> Lines = Head();
    Lines.insert(Lines.end(), {"", "{program files}"});
    for (std::size_t I = 0; I < Bad.size(); ++I) {
        const std::string Name = "Bad" + std::to_string(I) + ".txt";
        Put(CombinePath(Install, Name));
        Lines.insert(Lines.end(), {Name, Bad[I]});
    }
    Put(CombinePath(Install, "Good.txt"));
    Put(CombinePath(Programs, Folder + "\\Lexovant.lnk"));
    // The shortcut's stamp "x" is also no number, so Lexovant.lnk must stay while Good.txt,
    // recorded with its real stamp, goes.
    Lines.insert(Lines.end(), {"Good.txt", StampText(CombinePath(Install, "Good.txt")), "", "{program folder files}",
                               "Lexovant.lnk", "x", ""});
    WriteLog(Lines);

    RemovePreviousInstallation(nullptr, Install, Folder);

    for (std::size_t I = 0; I < Bad.size(); ++I)
        EXPECT_TRUE(Exists(CombinePath(Install, "Bad" + std::to_string(I) + ".txt"))) << Bad[I];
    EXPECT_TRUE(Exists(CombinePath(Programs, Folder + "\\Lexovant.lnk")));
    EXPECT_FALSE(Exists(CombinePath(Install, "Good.txt")));
    // The log is removed although the Bad files keep the directory itself.
    EXPECT_FALSE(Exists(CombinePath(Install, "Install.log")));
}

// A file whose time the stamp cannot hold (before 1980) has no stamp
// either: the failure value recorded for it must not match its own.
TEST_F(Removal, NoFileStampNeverMatchesAFileWithoutAStamp)
{
    const std::string File = CombinePath(Install, "Old.txt");
    WriteWholeFile(File, "old");
    // A 1975 time is before the stamp's range, so FileStampOf returns NoFileStamp, as the
    // assertion confirms.
    SetWriteTime(File, 1975, 6, 1, 12, 0);
    ASSERT_EQ(FileStampOf(File), NoFileStamp);
    // The recorded value equals what FileStampOf gives the file now; the removal must still not
    // treat that as a match.
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}", "Old.txt",
              std::to_string(NoFileStamp), ""});
    RemovePreviousInstallation(nullptr, Install, Folder);
    EXPECT_TRUE(Exists(File));
}

// A log that cannot be read: the file error, and what happens next, since
// the run does not try again.
TEST_F(Removal, ALogThatCannotBeReadNamesItAndTheWayForward)
{
    const std::string Log = CombinePath(Install, "Install.log");
    // The missing case runs first with no log written; the locked case then writes a log and
    // A.txt, so its removal would delete A.txt if it read the log.
    for (bool Locked : {false, true}) {
        SCOPED_TRACE(Locked ? "locked" : "missing");
        HANDLE Lock = INVALID_HANDLE_VALUE;
        if (Locked) {
            Put(CombinePath(Install, "A.txt"));
            WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}", "A.txt",
                      "0", ""});
            // A share mode of 0 denies every other open of the log while this handle is held.
            Lock = CreateFileA(Log.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(Lock, INVALID_HANDLE_VALUE);
        }
        try {
            RemovePreviousInstallation(nullptr, Install, Folder);
            ADD_FAILURE() << "no error";
        } catch (const TError& Error) {
            const std::string Text = Error.what();
            // rfind with position 0 only finds the text at the start, so this checks the message
            // begins with the file error for the log.
            EXPECT_EQ(Text.rfind("Could not open " + Log + ": ", 0), 0u) << Text;
            // The text on what happens next follows on its own line, after a CR LF.
            EXPECT_NE(Text.find(std::string("\r\n") + PreviousInstallationKeptText), std::string::npos) << Text;
        }
        // The handle is closed after the run so the log can be removed afterwards.
        if (Lock != INVALID_HANDLE_VALUE)
            CloseHandle(Lock);
        EXPECT_TRUE(Exists(Install));
        // A.txt exists only in the locked case, and there it must survive: nothing is removed when
        // the log cannot be read.
        EXPECT_EQ(Exists(CombinePath(Install, "A.txt")), Locked);
    }
}

// Entries of a damaged or tampered log that point outside their folders:
// the files there stay, and so does every directory from the section's
// folder up.
TEST_F(Removal, EntriesOutsideTheirFoldersAreSkipped)
{
    // The victims sit in Temp, beside the install directory rather than in it.
    const std::string Victim = CombinePath(Temp.Path(), "Victim.txt");
    const std::string VictimDir = CombinePath(Temp.Path(), "VictimDir");
    Put(Victim);
    CreateDirectoryA(VictimDir.c_str(), nullptr);
    Put(CombinePath(Install, "Lexovant.exe"));
    const std::string Absolute = Victim;
    // Drops the drive letter and colon, e.g. "C:\T\Victim.txt" becomes "\T\Victim.txt", a path
    // rooted on the current drive.
    const std::string Rooted = Victim.substr(2);  // "\..." on the same drive
    // Keeps "C:" and drops the backslash after it, e.g. "C:T\Victim.txt", a path relative to that
    // drive's current directory.
    const std::string DriveRelative = Victim.substr(0, 2) + Victim.substr(3);
    // Entries climb out with "..", name absolute, rooted and drive-relative paths, reach into
    // VictimDir, or name the parent itself; the last file entry is the plain Lexovant.exe, and the
    // shortcut section has its own entry climbing out of its folder.
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}",
              "..\\Victim.txt", "0", "Sub\\..\\..\\Victim.txt", "0", ".\\Lexovant.exe", "0", Absolute, "0", Rooted,
              "0", DriveRelative, "0", "..\\VictimDir\\x", "0", "..\\", "0", "Lexovant.exe", "0", "",
              "{program folder files}", "..\\..\\Victim.txt", "0", ""});

    RemovePreviousInstallation(nullptr, Install, Folder);

    EXPECT_TRUE(Exists(Victim));
    EXPECT_TRUE(Exists(VictimDir));
    EXPECT_TRUE(Exists(Temp.Path()));
    EXPECT_TRUE(Exists(Programs));
    // The plain Lexovant.exe entry is still removed, which empties the directory.
    EXPECT_FALSE(Exists(Install)) << "the sound entry is still handled";
}

TEST_F(Removal, ATamperedProgramFolderLeavesTheShortcutSectionAlone)
{
    const std::string Victim = CombinePath(Temp.Path(), "Victim.lnk");
    Put(Victim);
    // The program folder reaches from the Programs folder to the victim.
    std::string Up;
    for (std::string Rest = Programs; Rest.find('\\') != std::string::npos; Rest.resize(Rest.rfind('\\')))
        Up += "..\\";
    // Drops the "C:\" of Temp's path, so the program folder leads from the drive root down to
    // Temp, on the same drive as Programs.
    const std::string ProgFolder = Up + Temp.Path().substr(3);
    // The files section is empty; the shortcut entry has stamp "0", so only the program folder
    // check can keep the victim.
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", ProgFolder, "", "{program files}", "",
              "{program folder files}", "Victim.lnk", "0", ""});
    RemovePreviousInstallation(nullptr, Install, ProgFolder);
    EXPECT_TRUE(Exists(Victim));
    EXPECT_TRUE(Exists(Programs));
}

// A directory in the install directory that is a symbolic link to a folder
// outside: neither the file through it nor the link itself is removed.
TEST_F(Removal, SymbolicLinksAreNotFollowed)
{
    const std::string Outside = CombinePath(Temp.Path(), "Outside");
    Put(CombinePath(Outside, "File.txt"));
    const std::string Link = CombinePath(Install, "Data");
    // The call's result alone is not enough; the reparse point attribute shows whether a link was
    // really made.
    BOOL Made = CreateSymbolicLinkA(Link.c_str(), Outside.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    DWORD Attributes = GetFileAttributesA(Link.c_str());
    if (!Made || Attributes == INVALID_FILE_ATTRIBUTES || !(Attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "this system makes no symbolic links here";  // Wine 8 answers TRUE and makes none
    WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}",
              "Data\\File.txt", "0", ""});
    RemovePreviousInstallation(nullptr, Install, Folder);
    EXPECT_TRUE(Exists(CombinePath(Outside, "File.txt")));
    EXPECT_TRUE(Exists(Link));
    // Removing the link as a directory removes the link, not the folder it points to.
    RemoveDirectoryA(Link.c_str());
}

// Run with TZ=Europe/Amsterdam. A file written in the other half of the
// year than now: the stamp recorded then used that season's bias, while
// local time with today's bias is an hour off. Both forms count.
TEST_F(Removal, AFileFromTheOtherSideOfTheClockChangeIsUnchanged)
{
    TIME_ZONE_INFORMATION Zone;
    // The current season decides which month is the other half of the year.
    bool SummerNow = GetTimeZoneInformation(&Zone) == TIME_ZONE_ID_DAYLIGHT;
    // Bias is in minutes with UTC = local + bias, so -60 is the standard time of UTC+1.
    ASSERT_EQ(Zone.Bias, -60) << "the test runs in Central European Time";
    // 10:00 UTC is 12:00 in summer, 11:00 in winter.
    const int Month = SummerNow ? 1 : 7;
    // In winter (now summer) 10:00 UTC was 11:00; in July (now winter) it was 12:00.
    const int WhenWritten = SummerNow ? 11 : 12;
    const int WithTodaysBias = SummerNow ? 12 : 11;
    const struct {
        const char* Name;
        int Hour;
        bool Deleted;
    } Cases[] = {
        {"the stamp the writer got", WhenWritten, true},
        {"the stamp with today's bias", WithTodaysBias, true},
        {"an hour further off", WhenWritten + (WhenWritten - WithTodaysBias), false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string File = CombinePath(Install, "Lexovant.exe");
        WriteWholeFile(File, "x");
        SetWriteTime(File, 2026, Month, 1, 10, 0);
        // FileStampOf reads the write time with today's bias, so the file's own stamp is the
        // WithTodaysBias hour.
        ASSERT_EQ(FileStampOf(File), FileStampOfLocalTime(2026, Month, 1, WithTodaysBias, 0, 0));
        WriteLog({"Lexovant installation log", "0", "", "{program folder}", Folder, "", "{program files}",
                  "Lexovant.exe", std::to_string(FileStampOfLocalTime(2026, Month, 1, C.Hour, 0, 0)), ""});
        RemovePreviousInstallation(nullptr, Install, Folder);
        EXPECT_EQ(Exists(File), !C.Deleted);
        // A deleting case removes the install directory along with the file, so it is made again
        // for the next case.
        CreateDirectoryA(Install.c_str(), nullptr);
    }
}

// The verb keys that older installations left below the association.
class VerbKeys : public testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Deletes the whole association tree, so each test, and each case below, starts with none of
    // its keys.
    static void Clear() { RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexovant.Wordlist"); }
    // Creates the key and any missing parents; a ValueName of "" sets the key's default value,
    // nullptr sets none, and the 2 bytes include the terminating zero.
    static void Make(const std::string& Path, const char* ValueName = nullptr)
    {
        HKEY Key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, Path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key,
                                  nullptr),
                  ERROR_SUCCESS);
        if (ValueName)
            RegSetValueExA(Key, ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
        RegCloseKey(Key);
    }
    static bool KeyExists(const std::string& Path)
    {
        HKEY Key;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, Path.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(Key);
        return true;
    }
    // A nullptr Name reads the default value; only string values are accepted, and any failure,
    // including a value longer than the buffer, gives nullopt.
    static std::optional<std::string> Value(const std::string& Path, const char* Name)
    {
        char Buffer[256];
        DWORD Size = sizeof Buffer, Type = 0;
        if (RegGetValueA(HKEY_CLASSES_ROOT, Path.c_str(), Name, RRF_RT_REG_SZ, &Type, Buffer, &Size) != ERROR_SUCCESS)
            return std::nullopt;
        return std::string(Buffer);
    }
};

const std::string Openen = "Lexovant.Wordlist\\Shell\\Openen";
const std::string Open = "Lexovant.Wordlist\\Shell\\Open";

TEST_F(VerbKeys, GoWhenTheyHoldNothingElse)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, const char*>> Made;  // key, value name (nullptr: none)
        // Paths are checked as written; registry key names ignore case, so Open finds the key made
        // as "open".
        std::vector<std::string> Kept, Gone;
    } const Cases[] = {
        {"command with only its default value", {{Openen + "\\command", ""}}, {"Lexovant.Wordlist\\Shell"},
         {Openen + "\\command", Openen}},
        {"the lower-case open verb of the settings", {{"Lexovant.Wordlist\\Shell\\open\\command", ""}},
         {"Lexovant.Wordlist\\Shell"}, {Open + "\\command", Open}},
        {"command with another value", {{Openen + "\\command", ""}, {Openen + "\\command", "Other"}},
         {Openen + "\\command", Openen}, {}},
        {"verb with a value of its own", {{Openen + "\\command", ""}, {Openen, "Other"}}, {Openen},
         {Openen + "\\command"}},
        {"verb with another sub-key", {{Openen + "\\command", ""}, {Openen + "\\ddeexec", nullptr}},
         {Openen, Openen + "\\ddeexec"}, {Openen + "\\command"}},
        {"verb without a command", {{Openen, nullptr}}, {}, {Openen}},
        {"nothing there", {}, {}, {Openen}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Clear();
        for (const auto& [Key, ValueName] : C.Made)
            Make(Key, ValueName);
        TempDir Temp;
        // A log with only its opening lines and no sections, written to a fresh directory each
        // pass.
        WriteWholeFile(CombinePath(Temp.Path(), "Install.log"), "Lexovant installation log\r\n0\r\n\r\n");
        RemovePreviousInstallation(nullptr, Temp.Path(), "Lexovant");
        for (const std::string& Key : C.Kept)
            EXPECT_TRUE(KeyExists(Key)) << "kept: " << Key;
        for (const std::string& Key : C.Gone)
            EXPECT_FALSE(KeyExists(Key)) << "gone: " << Key;
    }
}

TEST_F(VerbKeys, ACommandKeyLosesItsDefaultValueEvenWhenItStays)
{
    Make(Openen + "\\command", "");
    Make(Openen + "\\command", "Other");
    TRegistry Reg(HKEY_CLASSES_ROOT);
    // The command key keeps its "Other" value, so it stays, but without its default value.
    DeleteCommandKey(Reg, Openen + "\\command");
    EXPECT_EQ(Value(Openen + "\\command", nullptr), std::nullopt);
    EXPECT_EQ(Value(Openen + "\\command", "Other"), "x");
    // Openen still holds the command key, so it is not empty and stays.
    DeleteKeyIfEmpty(Reg, Openen);
    EXPECT_TRUE(KeyExists(Openen));
}

}  // namespace
