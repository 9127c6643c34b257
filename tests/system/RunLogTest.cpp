#include "MemoryFiles.h"
#include "RunLog.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

const std::string LogPath = "C:\\Temp\\setup.log";

TEST(TRunLog, EachStepIsOneTimedLineWrittenAtOnce)
{
    MemoryFiles Files;
    Files.Directories.insert("C:\\Temp");
    Files.Files[LogPath] = "an older log that is replaced";
    {
        TRunLog Log(Files, LogPath);
        EXPECT_EQ(Files.Files[LogPath], "");
        Log.Step("Arguments: /VERYSILENT");
        // Out before the next step and before the log is closed: a killed
        // run keeps it.
        ASSERT_EQ(Files.Writes[LogPath].size(), 1u);
        Log.Step("Exit code 0");
    }
    const std::regex Line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}  Arguments: /VERYSILENT\r\n)"
                          R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}  Exit code 0\r\n)");
    EXPECT_TRUE(std::regex_match(Files.Files[LogPath], Line)) << Files.Files[LogPath];
}

TEST(TimeText, GivesEveryFieldItsDigitsWithZerosInFront)
{
    struct Case {
        int Year, Month, Day, Hour, Minute, Second, Millis;
        const char* Text;
    } const Cases[] = {
        {2026, 12, 31, 23, 59, 59, 999, "2026-12-31 23:59:59.999"},
        {2027, 1, 2, 3, 4, 5, 6, "2027-01-02 03:04:05.006"},
        {2000, 10, 10, 0, 0, 0, 0, "2000-10-10 00:00:00.000"},
        {1999, 6, 15, 12, 30, 45, 50, "1999-06-15 12:30:45.050"},
        {2038, 1, 19, 3, 14, 7, 100, "2038-01-19 03:14:07.100"},
    };
    for (const Case& C : Cases) {
        std::tm Local{};
        Local.tm_year = C.Year - 1900;
        Local.tm_mon = C.Month - 1;
        Local.tm_mday = C.Day;
        Local.tm_hour = C.Hour;
        Local.tm_min = C.Minute;
        Local.tm_sec = C.Second;
        EXPECT_EQ(TimeText(Local, C.Millis), C.Text);
    }
}

TEST(TRunLog, AFullDiskLosesLinesButNotTheRun)
{
    MemoryFiles Files;
    Files.Directories.insert("C:\\Temp");
    Files.FailingFile = LogPath;
    Files.FailAfter = 30;
    TRunLog Log(Files, LogPath);
    Log.Step("the first line fits");
    EXPECT_NO_THROW(Log.Step("this one does not"));
}

TEST(TRunLog, ALogThatCannotBeCreatedIsAnError)
{
    MemoryFiles Files;
    EXPECT_ANY_THROW(TRunLog(Files, "C:\\Missing\\setup.log"));
}

}  // namespace
