/*
 * Checks that TRunLog truncates an existing log and writes each step as one timestamped CRLF line
 * as soon as it is made. It also checks that a full disk does not make it throw, and that it
 * throws when the log cannot be created.
 */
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
        // The old log is replaced as soon as the log is constructed.
        EXPECT_EQ(Files.Files[LogPath], "");
        Log.Step("Arguments: /VERYSILENT");
        // Out before the next step and before the log is closed: a killed
        // run keeps it.
        ASSERT_EQ(Files.Writes[LogPath].size(), 1u);
        Log.Step("Exit code 0");
    }
    // Each line holds the date, the time to milliseconds, two spaces, then the step text.
    const std::regex Line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}  Arguments: /VERYSILENT\r\n)"
                          R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}  Exit code 0\r\n)");
    EXPECT_TRUE(std::regex_match(Files.Files[LogPath], Line)) << Files.Files[LogPath];
}

TEST(TRunLog, AFullDiskLosesLinesButNotTheRun)
{
    MemoryFiles Files;
    Files.Directories.insert("C:\\Temp");
    Files.FailingFile = LogPath;
    Files.FailAfter = 30;
    TRunLog Log(Files, LogPath);
    Log.Step("the first line fits");
    // A write failure inside Step stays inside it.
    EXPECT_NO_THROW(Log.Step("this one does not"));
}

TEST(TRunLog, ALogThatCannotBeCreatedIsAnError)
{
    MemoryFiles Files;
    // C:\Missing is not in Directories, so Create throws.
    EXPECT_ANY_THROW(TRunLog(Files, "C:\\Missing\\setup.log"));
}

}  // namespace
