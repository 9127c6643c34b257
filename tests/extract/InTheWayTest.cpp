// The extraction onto the real file system (POSIX natively, Win32 under
// Wine) when something stands where a file or one of its directories goes:
// the error names what is in the way, and leaves it as it was.
#include "FileError.h"
#include "MemoryFiles.h"
#include "NativeFileSystem.h"
#include "TempDir.h"
#include "Unit_DataFile.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"
#include "VolumeBytes.h"
#include "VolumeChain.h"

#include <gtest/gtest.h>

namespace {

TEST(InTheWay, TheErrorNamesTheFileOrDirectoryThatStandsWhereTheFileGoes)
{
    struct Case {
        const char* What;
        std::string File;       // a file already there, holding "mine"
        std::string Directory;  // a directory already there
        std::string Reason;     // %T stands for the target directory
    } const Cases[] = {
        {"a file for the first directory", "a", "", "the file %T\\a is in the way"},
        {"a file for the second directory", "a\\b", "", "the file %T\\a\\b is in the way"},
        {"a directory for the file", "", "a\\b\\f.txt", "a directory of that name is in the way"},
    };
    for (const Case& C : Cases) {
        TempDir Medium, Target;
        NativeFileSystem Files;
        WriteWholeFile(CombinePath(Medium.Path(), "Setup.d01"),
                       Long(4) + Header("e.txt", 1) + "e" + Header("a\\b\\f.txt", 3) + "abc" + '\0');
        if (!C.File.empty())
            WriteWholeFile(CombinePath(Target.Path(), C.File), "mine");
        if (!C.Directory.empty())
            Files.MakeDirectories(CombinePath(Target.Path(), C.Directory + "\\x"));
        ScriptedQuestions Questions;
        TDataFileOutput Output(Files, Questions, "%f%");
        TLogFile Log(Files, Target.Path(), "Lexovant", "Header");
        std::string Reason = C.Reason;
        if (std::string::size_type At = Reason.find("%T"); At != std::string::npos)
            Reason.replace(At, 2, Target.Path());
        try {
            ExtractChain(Medium.Path(), Log, Target.Path(), Output, 1000);
            ADD_FAILURE() << C.What;
        } catch (const FileError& Error) {
            EXPECT_EQ(std::string(Error.what()),
                      "Could not create " + CombinePath(Target.Path(), "a\\b\\f.txt") + ": " + Reason)
                << C.What;
        }
        EXPECT_EQ(ReadWholeFile(CombinePath(Target.Path(), "e.txt")), "e") << C.What;
        if (!C.File.empty()) {
            EXPECT_EQ(ReadWholeFile(CombinePath(Target.Path(), C.File)), "mine") << C.What;
        }
        if (!C.Directory.empty()) {
            EXPECT_FALSE(Files.FileExists(CombinePath(Target.Path(), C.Directory))) << C.What;
        }
        EXPECT_TRUE(Questions.Asked.empty()) << C.What;
    }
}

}  // namespace
