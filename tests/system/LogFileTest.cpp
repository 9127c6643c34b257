#include "FileError.h"
#include "FileStamp.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "MemoryFiles.h"
#include "Unit_Logfile.h"

#include <gtest/gtest.h>

namespace {

const std::string LogPath = "C:\\Prog\\Install.log";

// Create refuses a path whose parent is not in Directories, so every log here needs C:\Prog.
MemoryFiles WithInstallDir()
{
    MemoryFiles Files;
    Files.Directories.insert("C:\\Prog");
    return Files;
}

TEST(TLogFile, WritesTheWholeLayoutOneLinePerWrite)
{
    MemoryFiles Files = WithInstallDir();
    // The trailing backslash makes no difference: the log lands at the same LogPath as in the
    // tests that pass "C:\Prog".
    TLogFile Log(Files, "C:\\Prog\\", "Lexovant\\Tools", "Lexovant installation log");
    Log.BeginProgramFiles();
    Log.WriteLine("Lexovant.exe");
    Log.WriteNumber(0x5A2B1C3D);
    Log.WriteLine("English.lng");
    Log.WriteNumber(-1);
    Log.BeginProgramFolderFiles();
    for (const char* Shortcut : {"Lexovant.lnk", "Read me.lnk", "Uninstall.lnk"}) {
        Log.WriteLine(Shortcut);
        Log.WriteNumber(INT32_MIN);
    }
    Log.Close();

    // 0x5A2B1C3D is written as 1512774717 and INT32_MIN as -2147483648, so numbers go out signed
    // and in decimal.
    const std::vector<std::string> Lines = {
        "Lexovant installation log", "0", "", "{program folder}", "Lexovant\\Tools", "", "{program files}",
        "Lexovant.exe", "1512774717", "English.lng", "-1", "", "{program folder files}",
        "Lexovant.lnk", "-2147483648", "Read me.lnk", "-2147483648", "Uninstall.lnk", "-2147483648", "",
    };
    std::string Whole;
    for (const std::string& Line : Lines)
        Whole += Line + "\r\n";
    EXPECT_EQ(Files.Files[LogPath], Whole);
    // Each line reached the system in one write of its own.
    ASSERT_EQ(Files.Writes[LogPath].size(), Lines.size());
    for (std::size_t I = 0; I < Lines.size(); ++I)
        EXPECT_EQ(Files.Writes[LogPath][I], Lines[I] + "\r\n");
    // Close took the path out of Open.
    EXPECT_FALSE(Files.Open.count(LogPath));
}

TEST(TLogFile, AStampFrom2044OnIsWrittenNegative)
{
    // The year sits in the top 7 bits of the date word as years since 1980. 2043 is 63 and keeps
    // the sign bit clear. 2044 is 64, so its date word is (64 << 9) | (1 << 5) | 1 = 0x8021.
    EXPECT_GT(FileStampOfLocalTime(2043, 12, 31, 23, 59, 58), 0);
    std::int32_t Stamp = FileStampOfLocalTime(2044, 1, 1, 0, 0, 0);
    EXPECT_EQ(Stamp, PackFileStamp(0x8021, 0));
    EXPECT_LT(Stamp, 0);
    // Seconds are stored halved, so 31 becomes 15.
    EXPECT_EQ(FileStampOfLocalTime(2024, 6, 15, 13, 45, 31), PackFileStamp((44 << 9) | (6 << 5) | 15, (13 << 11) | (45 << 5) | 15));
    // 1979 lies before the base year, and 2108 would need a year offset of 128, one past 7 bits.
    EXPECT_EQ(FileStampOfLocalTime(1979, 12, 31, 0, 0, 0), NoFileStamp);
    EXPECT_EQ(FileStampOfLocalTime(2108, 1, 1, 0, 0, 0), NoFileStamp);
    // The last time the format holds is still a time, not the failure.
    EXPECT_NE(FileStampOfLocalTime(2107, 12, 31, 23, 59, 58), NoFileStamp);

    MemoryFiles Files = WithInstallDir();
    TLogFile Log(Files, "C:\\Prog", "F", "H");
    Log.WriteNumber(Stamp);
    // 0x8021 in the top word makes 0x80210000, which as a signed 32-bit value is -2145320960.
    EXPECT_EQ(Files.Writes[LogPath].back(), "-2145320960\r\n");
}

TEST(TLogFile, FailuresReachTheWriterButNotTheDestructor)
{
    MemoryFiles Files;  // no install directory
    EXPECT_THROW(TLogFile(Files, "C:\\Prog", "F", "H"), FileError);

    Files = WithInstallDir();
    Files.FailingFile = LogPath;
    // Each WriteLine here adds 15 bytes, so the loop passes 100 bytes long before it ends, and the
    // FileError must come out of WriteLine.
    Files.FailAfter = 100;
    auto Log = std::make_unique<TLogFile>(Files, "C:\\Prog", "F", "H");
    try {
        for (int I = 0; I < 100; ++I)
            Log->WriteLine("Data\\File.txt");
        FAIL() << "the full disk went unnoticed";
    } catch (const FileError& Error) {
        EXPECT_EQ(std::string(Error.what()), "Could not write to " + LogPath + ": There is not enough space on the disk.");
    }
    // After the failure, DiskFull makes Close fail too, and the destructor must then swallow what
    // it meets.
    EXPECT_THROW(Log->Close(), FileError);
    EXPECT_NO_THROW(Log.reset());

    // The destructor of a log that was never closed still ends it with the
    // empty line that makes its last entry readable.
    Files = WithInstallDir();
    {
        TLogFile Stopped(Files, "C:\\Prog", "F", "H");
        Stopped.BeginProgramFiles();
        Stopped.WriteLine("half.dat");
    }
    // The last 12 bytes are the name line and the closing empty line that the destructor added.
    EXPECT_EQ(Files.Files[LogPath].substr(Files.Files[LogPath].size() - 12), "half.dat\r\n\r\n");
}

TEST(TLogFile, WhatItWritesReadsBack)
{
    MemoryFiles Files = WithInstallDir();
    {
        TLogFile Log(Files, "C:\\Prog", "A\\B", "H");
        Log.BeginProgramFiles();
        Log.WriteLine("Lexovant.exe");
        Log.WriteNumber(-5);
        Log.WriteLine("Data\\Sub\\File.txt");
        Log.WriteNumber(7);
        Log.BeginProgramFolderFiles();
        Log.WriteLine("Lexovant.lnk");
        Log.WriteNumber(9);
        Log.Close();
    }
    // Each reader gets a source of its own over the same bytes.
    MemorySource ForFolder(Files.Files[LogPath]);
    EXPECT_EQ(ReadProgramFolder(ForFolder), "A\\B");
    MemorySource Source(Files.Files[LogPath]);
    TLogSections Sections = ReadLogSections(Source);
    EXPECT_TRUE(Sections.Stamped);
    ASSERT_EQ(Sections.ProgramFiles.size(), 2u);
    EXPECT_EQ(Sections.ProgramFiles[1].Name, "Data\\Sub\\File.txt");
    // Entries keep the log's order, and the negative stamp reads back as it was written.
    EXPECT_EQ(Sections.ProgramFiles[0].Stamp, -5);
    ASSERT_EQ(Sections.ProgramFolderFiles.size(), 1u);
    EXPECT_EQ(Sections.ProgramFolderFiles[0].Stamp, 9);
}

// Names and stamps of a section, "name=stamp" or "name" when it has none.
std::vector<std::string> Show(const std::vector<TLogEntry>& Entries)
{
    std::vector<std::string> Shown;
    for (const TLogEntry& Entry : Entries)
        Shown.push_back(Entry.Stamp ? Entry.Name + "=" + std::to_string(*Entry.Stamp) : Entry.Name);
    return Shown;
}

TEST(ReadLogSections, FollowsTheEndOfFileAndLineTwoRules)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* What;
        std::string Log;
        bool Stamped;
        Names Files, Folder;
    } const Cases[] = {
        {"complete", "H\r\n0\r\n\r\n{program folder}\r\nF\r\n\r\n{program files}\r\na\r\n1\r\nb\\c\r\n-2\r\n\r\n"
                     "{program folder files}\r\nx.lnk\r\n3\r\n\r\n",
         true, {"a=1", "b\\c=-2"}, {"x.lnk=3"}},
        {"line 2 empty: names alone", "H\r\n\r\n\r\n{program files}\r\na\r\nb\r\n\r\n{program folder files}\r\nx\r\n\r\n",
         false, {"a", "b"}, {"x"}},
        {"ends right after a name", "H\r\n0\r\n{program files}\r\na\r\n1\r\nb\r\n", true, {"a=1"}, {}},
        {"no final empty line after a stamp", "H\r\n0\r\n{program files}\r\na\r\n1\r\n", true, {"a=1"}, {}},
        {"stopped in the middle of a file", "H\r\n0\r\n{program files}\r\na\r\n1\r\nhalf\r\n\r\n", true, {"a=1", "half"}, {}},
        {"no folder section", "H\r\n0\r\n\r\n{program files}\r\na\r\n1\r\n\r\n", true, {"a=1"}, {}},
        {"markers are exact", "H\r\n0\r\n{Program Files}\r\na\r\n1\r\n\r\n", true, {}, {}},
        {"folder files looked for from line 3", "{program folder files}\r\nx\r\n\r\n", true, {}, {}},
        {"program files from line 1", "{program files}\r\na\r\n\r\n", true, {"a"}, {}},
        {"1A ends the file", "H\r\n0\r\n{program files}\r\na\r\n1\r\n\x1A" "b\r\n2\r\n\r\n", true, {"a=1"}, {}},
        {"empty", "", false, {}, {}},
    };
    for (const Case& C : Cases) {
        MemorySource Source(C.Log);
        TLogSections Sections = ReadLogSections(Source);
        EXPECT_EQ(Sections.Stamped, C.Stamped) << C.What;
        EXPECT_EQ(Show(Sections.ProgramFiles), C.Files) << C.What;
        EXPECT_EQ(Show(Sections.ProgramFolderFiles), C.Folder) << C.What;
    }
}

// A damaged stamp line leaves its entry without a stamp (kept by the
// removal, which cannot compare it) and the entries after it are read on.
TEST(ReadLogSections, AStampThatIsNoNumberLeavesItsEntryWithoutAStamp)
{
    // Blanks before or after, a lone sign, letters and anything outside 32 bits are all refused:
    // 2147483648 is one past INT32_MAX and -2147483649 one below INT32_MIN.
    for (const char* Bad : {"12x", "x", "-", "+", " 1", "1 ", "abc", "Data\\File.txt", "2147483648", "-2147483649",
                            "99999999999", "99999999999999999999"}) {
        std::string Log = std::string("H\r\n0\r\n{program files}\r\na\r\n") + Bad + "\r\nb\r\n7\r\n\r\n";
        MemorySource Source(Log);
        // The bad line is taken as a's stamp and not as the next name, so b still pairs with 7.
        EXPECT_EQ(Show(ReadLogSections(Source).ProgramFiles), (std::vector<std::string>{"a", "b=7"})) << Bad;
    }
    EXPECT_EQ(StampFromText("2147483647"), INT32_MAX);
    EXPECT_EQ(StampFromText("-2147483648"), INT32_MIN);
    // A leading plus is accepted, unlike a sign standing alone.
    EXPECT_EQ(StampFromText("+12"), 12);
    EXPECT_EQ(StampFromText("-1"), -1);
    EXPECT_EQ(StampFromText(""), std::nullopt);
}

}  // namespace
