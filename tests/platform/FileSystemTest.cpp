// The real file system: POSIX calls natively, Win32 calls under Wine.
#include "FileError.h"
#include "FileStamp.h"
#include "NativeFileSystem.h"
#include "TempDir.h"
#include "Unit_Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <ctime>

#ifdef _WIN32
#include "FindFile.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

// Sets the last-write time of Path to a local time.
void SetLocalWriteTime(const std::string& Path, int Year, int Month, int Day, int Hour, int Minute, int Second)
{
#ifdef _WIN32
    // SystemTimeToFileTime ignores the day-of-week field, so 0 fills it. The fields run year,
    // month, day of week, day, hour, minute, second and milliseconds.
    SYSTEMTIME Local{static_cast<WORD>(Year), static_cast<WORD>(Month), 0, static_cast<WORD>(Day),
                     static_cast<WORD>(Hour), static_cast<WORD>(Minute), static_cast<WORD>(Second), 0};
    FILETIME LocalTime, Utc;
    // A failed ASSERT here returns only from this helper. The calling test records the failure and
    // goes on.
    ASSERT_TRUE(SystemTimeToFileTime(&Local, &LocalTime));
    // The fields are local wall-clock time, but file times are kept in UTC, so the local FILETIME
    // is converted before it is set.
    ASSERT_TRUE(LocalFileTimeToFileTime(&LocalTime, &Utc));
    // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs. Share mode 0 makes the open fail
    // while another handle holds the file.
    HANDLE File = CreateFileA(Path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    // Only the last-write time is given. The null creation and access times leave those two
    // unchanged.
    EXPECT_TRUE(SetFileTime(File, nullptr, nullptr, &Utc));
    CloseHandle(File);
#else
    std::tm Local{};
    // struct tm counts years from 1900 and months from 0, so 2024 and 6 become tm_year 124 and
    // tm_mon 5.
    Local.tm_year = Year - 1900, Local.tm_mon = Month - 1, Local.tm_mday = Day;
    // tm_isdst -1 lets mktime decide whether summer time applies on that date. The hour is then
    // read as the local clock showed it.
    Local.tm_hour = Hour, Local.tm_min = Minute, Local.tm_sec = Second, Local.tm_isdst = -1;
    // Times[0] is the access time, which UTIME_OMIT leaves alone. Times[1] is the modification
    // time: mktime's seconds and 0 nanoseconds.
    struct timespec Times[2] = {{0, UTIME_OMIT}, {std::mktime(&Local), 0}};
    std::string HostPath = Path;
    // The tests spell paths with backslashes, so a copy gets slashes for the POSIX call.
    std::replace(HostPath.begin(), HostPath.end(), '\\', '/');
    ASSERT_EQ(utimensat(AT_FDCWD, HostPath.c_str(), Times, 0), 0);
#endif
}

// Each test gets its own temporary directory. In joins a name onto it with CombinePath, keeping
// the backslash-separated levels the tests write.
class FileSystemTest : public ::testing::Test {
protected:
    std::string In(const std::string& Name) { return CombinePath(Dir.Path(), Name); }
    TempDir Dir;
    NativeFileSystem Files;
};

TEST_F(FileSystemTest, CreatesTruncatesAndReads)
{
    auto Out = Files.Create(In("f.bin"));
    // 3 << 20 is 3,145,728 bytes. The NUL at 12345 shows the data goes out as bytes and not as a C
    // string cut at the first zero.
    std::string Big(3 << 20, 'x');
    Big[12345] = '\0';
    Out->Write(Big.data(), Big.size());
    Out->Close();
    auto In1 = Files.OpenRead(In("f.bin"));
    EXPECT_EQ(In1->Size(), static_cast<std::int64_t>(Big.size()));
    // The read handle is closed before ReadWholeFile opens the same file again.
    In1.reset();
    EXPECT_EQ(ReadWholeFile(In("f.bin")), Big);

    // Create on an existing file truncates it, so only "ab" is left of the 3 MiB.
    Out = Files.Create(In("f.bin"));
    Out->Write("ab", 2);
    Out.reset();  // closed by its destructor
    EXPECT_EQ(ReadWholeFile(In("f.bin")), "ab");
}

TEST_F(FileSystemTest, CreatesNewOnlyWhereNothingIsInTheWay)
{
    auto Out = Files.CreateNew(In("new.txt"));
    ASSERT_TRUE(Out);
    Out->Write("n", 1);
    Out->Close();
    EXPECT_EQ(ReadWholeFile(In("new.txt")), "n");

    // MakeDirectories is given a file path and makes its parent levels, so "sub" becomes a
    // directory and "x" is not made.
    Files.MakeDirectories(In("sub\\x"));
    // Each leaves everything as it was, for the long way to decide.
    EXPECT_FALSE(Files.CreateNew(In("new.txt")));
    EXPECT_EQ(ReadWholeFile(In("new.txt")), "n");
    // A directory in the way makes CreateNew return nothing, and it is not turned into a file.
    EXPECT_FALSE(Files.CreateNew(In("sub")));
    EXPECT_FALSE(Files.FileExists(In("sub")));
    // A missing parent directory makes CreateNew fail; the parent is not made.
    EXPECT_FALSE(Files.CreateNew(In("nodir\\x.txt")));
    EXPECT_FALSE(Files.FileExists(In("nodir\\x.txt")));
}

TEST_F(FileSystemTest, MakesDirectoriesAndTellsFilesFromThem)
{
    std::string Deep = In("a\\b\\c\\file.txt");
    Files.MakeDirectories(Deep);
    EXPECT_FALSE(Files.FileExists(In("a\\b\\c")));  // a directory is no file
    EXPECT_FALSE(Files.FileExists(Deep));
    Files.Create(Deep)->Close();
    EXPECT_TRUE(Files.FileExists(Deep));
    // Repeated on a path whose directories and file exist, it must neither throw nor touch the
    // file.
    Files.MakeDirectories(Deep);  // again: nothing to do, nothing breaks
    WriteWholeFile(In("a\\top.txt"), "t");
    // ListFiles recurses and returns only files, as backslashed paths relative to the listed
    // directory. The test sorts them because it assumes no order.
    std::vector<std::string> Listed = Files.ListFiles(Dir.Path());
    std::sort(Listed.begin(), Listed.end());
    EXPECT_EQ(Listed, (std::vector<std::string>{"a\\b\\c\\file.txt", "a\\top.txt"}));
}

TEST_F(FileSystemTest, ErrorsNameTheFileAndTheSystemsReason)
{
    // Each case pairs a failing call with the path its error must carry and the words its message
    // must begin with.
    struct Case {
        const char* What;
        std::string Path, Action;
        std::function<void()> Do;
    };
    std::string Missing = In("none.txt"), NoDir = In("nodir\\x.txt");
    Files.MakeDirectories(In("sub\\x"));
    std::string ADir = In("sub");
    const Case Cases[] = {
        {"open a missing file", Missing, "Could not open", [&] { Files.OpenRead(Missing); }},
        {"create in a missing directory", NoDir, "Could not create", [&] { Files.Create(NoDir); }},
        {"create over a directory", ADir, "Could not create", [&] { Files.Create(ADir); }},
        {"open a directory", ADir, "Could not open", [&] { Files.OpenRead(ADir); }},
        {"list a missing directory", In("gone"), "Could not list", [&] { Files.ListFiles(In("gone")); }},
    };
    for (const Case& C : Cases) {
        try {
            C.Do();
            // Reached only when Do returned normally, which is itself a failure.
            ADD_FAILURE() << C.What;
        } catch (const FileError& Error) {
            // The expected shape is "Could not open <path>: <system reason>". rfind(Prefix, 0) is
            // 0 only when the message starts with Prefix.
            std::string Prefix = C.Action + " " + C.Path + ": ";
            std::string Message = Error.what();
            EXPECT_EQ(Message.rfind(Prefix, 0), 0u) << C.What << ": " << Message;
            // More than three characters past the prefix are taken as a system reason being
            // present.
            EXPECT_GT(Message.size(), Prefix.size() + 3) << C.What << ": no reason in " << Message;
            // FileName must hold the path exactly as passed, backslashes included.
            EXPECT_EQ(Error.FileName, C.Path);
        }
    }
}

TEST_F(FileSystemTest, TheStampIsTheLocalWriteTimePackedAndFrom2044Negative)
{
    WriteWholeFile(In("s.txt"), "s");
    SetLocalWriteTime(In("s.txt"), 2024, 6, 15, 13, 45, 30);
    // FileStampOfLocalTime packs the same local fields the file was given, so the two must match.
    EXPECT_EQ(Files.FileStamp(In("s.txt")), FileStampOfLocalTime(2024, 6, 15, 13, 45, 30));
    SetLocalWriteTime(In("s.txt"), 2044, 6, 1, 12, 0, 0);
    EXPECT_EQ(Files.FileStamp(In("s.txt")), FileStampOfLocalTime(2044, 6, 1, 12, 0, 0));
    // The 2044 stamp must come out negative, as the test's name states.
    EXPECT_LT(Files.FileStamp(In("s.txt")), 0);
#ifdef _WIN32
    // The removal finds the stamps by a directory search; they must agree.
    FindFile Search(In("s.txt"));
    ASSERT_TRUE(Search.Found());
    // FindFile's ftLastWriteTime is a UTC file time. FileStampOfTime of it must equal what
    // FileStamp reports.
    EXPECT_EQ(Files.FileStamp(In("s.txt")), FileStampOfTime(Search.Data().ftLastWriteTime));
#endif
}

// A stamp that cannot be had is recorded as a value no file time packs to,
// never as 0, which a removal takes as "delete unseen".
TEST_F(FileSystemTest, AStampThatCannotBeHadIsNoFileStamp)
{
    // A missing file yields NoFileStamp rather than an error.
    EXPECT_EQ(Files.FileStamp(In("none.txt")), NoFileStamp);
    WriteWholeFile(In("old.txt"), "o");
    SetLocalWriteTime(In("old.txt"), 1975, 6, 1, 12, 0, 0);
    // A 1975 write time cannot be packed, so it also yields NoFileStamp.
    EXPECT_EQ(Files.FileStamp(In("old.txt")), NoFileStamp);
#ifdef _WIN32
    // The free FileStampOf must agree with FileStamp in both cases.
    EXPECT_EQ(FileStampOf(In("none.txt")), NoFileStamp);
    EXPECT_EQ(FileStampOf(In("old.txt")), NoFileStamp);
#endif
}

}  // namespace
