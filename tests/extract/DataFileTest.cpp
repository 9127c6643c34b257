/*
 * Tests one-volume reads through TDataFile and whole-medium runs through ExtractChain, against
 * in-memory files. Each Rig wires one MemoryFiles, one ScriptedQuestions, one TLogFile and one
 * TDataFileOutput together, and every volume it opens shares that log and output. A file cut at a
 * volume's end therefore stays open in Output and is finished by the next volume. On one volume
 * the calls go in order: ReadLong for the total size, CopyFiles until HoldsData is false, then
 * ReadByte for the next volume's number. The tests cover budgets, empty entries, overwrite
 * answers, damaged entries and a passed deadline.
 */
#include "FileError.h"
#include "MemoryFiles.h"
#include "Unit_DataFile.h"
#include "Unit_Logfile.h"
#include "VolumeBytes.h"
#include "VolumeChain.h"

#include <gtest/gtest.h>

namespace {

// Byte patterns as long as the example's two files, so a.txt plus b\c.dat make the total of 110
// that ExampleVolume1 begins with.
const std::string A = Pattern(60, 1), B = Pattern(50, 7);
const std::string Zero(1, '\0');  // a last byte of 0: no volume follows

// The medium of the format's own example: a.txt of 60 bytes, b\c.dat of
// 50 bytes split after its first 20, volumes of 107 and 31 bytes.
std::string ExampleVolume1()
{
    // The last byte, 2, is the number of the volume that follows; B is cut after 20 bytes, so 30
    // of its bytes remain for volume 2.
    return Long(110) + Header("a.txt", 60) + A + Header("b\\c.dat", 50) + B.substr(0, 20) + "\x02";
}
std::string ExampleVolume2()
{
    // The last byte is not 0, yet the chain stops at volume 2: once the total of 110 is reached,
    // that byte leads to no further volume.
    return B.substr(20) + "\xAB";
}

// What this Rig's TLogFile writes before any entry, given the arguments it is built with; Logged
// drops exactly this many bytes.
const std::string Head = "Header\r\n0\r\n\r\n{program folder}\r\nLexovant\r\n";

// A medium in M, extracted into C:\T.
struct Rig {
    void Volume(int Number, const std::string& Bytes) { Files.Files["M\\" + VolumeFileName(Number)] = Bytes; }
    std::unique_ptr<TDataFile> Open(int Number)
    {
        // A volume opened here shares Log and Output with every other volume of the Rig, so an
        // output file left open by one volume is continued by the next.
        return std::make_unique<TDataFile>("M\\" + VolumeFileName(Number), Log, "C:\\T", Output);
    }
    TChainResult Extract(std::int32_t Budget = 1)
    {
        // Budget is passed on as the limit of each copy step; the default of 1 makes every step as
        // small as it can be.
        return ExtractChain("M", Log, "C:\\T", Output, Budget);
    }
    // What the log holds after its head.
    std::string Logged() { return Files.Files["C:\\T\\Install.log"].substr(Head.size()); }

    // C:\T is the only directory at the start; the unsafe-entry test checks that no other one
    // appears.
    MemoryFiles Files{{"C:\\T"}};
    ScriptedQuestions Questions;
    TLogFile Log{Files, "C:\\T", "Lexovant", "Header"};
    // %f% becomes the bare file name without its folder, so b\c.dat is asked about as "Replace
    // c.dat? (c.dat)".
    TDataFileOutput Output{Files, Questions, "Replace %f%? (%f%)"};
};

// Tests that need a clean medium per case build a Rig of their own in the loop rather than reusing
// the fixture's members.
class DataFileTest : public ::testing::Test, public Rig {};

TEST(VolumeFileName, TwoDigitsAtLeastThenAsManyAsTheNumberHas)
{
    struct Case {
        int Number;
        const char* Name;
    } const Cases[] = {{0, "Setup.d00"},   {1, "Setup.d01"},   {2, "Setup.d02"},   {9, "Setup.d09"},
                       {10, "Setup.d10"},  {99, "Setup.d99"},  {100, "Setup.d100"}, {123, "Setup.d123"},
                       {255, "Setup.d255"}};
    // The cases cover the switch from padded two digits to three digits and the top value of 255.
    for (const Case& C : Cases)
        EXPECT_EQ(VolumeFileName(C.Number), C.Name) << C.Number;
}

TEST_F(DataFileTest, TheExampleMediumExtractsWithAnyBudget)
{
    // 20, 60 and 80 end a step exactly at the split of b\c.dat, at the end of a.txt and at the end
    // of volume 1's data; 100000 copies everything at once.
    for (std::int32_t Budget : {1, 7, 20, 60, 80, 110, 100000}) {
        Rig Fresh;
        Fresh.Volume(1, ExampleVolume1());
        Fresh.Volume(2, ExampleVolume2());
        // 107 and 31 check that the helpers lay out the bytes as the example describes, before any
        // extraction result is trusted.
        ASSERT_EQ(Fresh.Files.Files["M\\Setup.d01"].size(), 107u);
        ASSERT_EQ(Fresh.Files.Files["M\\Setup.d02"].size(), 31u);
        TChainResult Result = Fresh.Extract(Budget);
        EXPECT_TRUE(Result.Completed);
        EXPECT_EQ(Result.TotalSize, 110);
        EXPECT_EQ(Result.Volumes, (std::vector<int>{1, 2}));
        EXPECT_EQ(Fresh.Files.Files["C:\\T\\a.txt"], A) << Budget;
        EXPECT_EQ(Fresh.Files.Files["C:\\T\\b\\c.dat"], B) << Budget;  // neither trailing byte is in it
        // Each completed file logs its name and then a stamp, starting at 100 and growing by one
        // per file.
        EXPECT_EQ(Fresh.Logged(), "a.txt\r\n100\r\nb\\c.dat\r\n101\r\n") << Budget;
        EXPECT_TRUE(Fresh.Files.Open.count("C:\\T\\Install.log"));
        // Only the log stays open, so no extracted file is left open at the end.
        EXPECT_EQ(Fresh.Files.Open.size(), 1u);  // every extracted file closed
    }
}

TEST_F(DataFileTest, ABudgetEndingWithTheVolumesDataLeavesTheFileOpenForTheNextVolume)
{
    Volume(1, ExampleVolume1());
    Volume(2, ExampleVolume2());
    bool OverwriteAll = false;
    std::int32_t Done = -1, Total = 0;
    auto First = Open(1);
    ASSERT_TRUE(First->ReadLong(Total));
    EXPECT_EQ(Total, 110);
    // 80 is a.txt's 60 bytes plus the 20 bytes of b\c.dat in this volume: all of its data.
    EXPECT_TRUE(First->CopyFiles(80, OverwriteAll, Done));
    EXPECT_EQ(Done, 80);
    EXPECT_FALSE(First->HoldsData());
    // 30 = 50 - 20: the part of b\c.dat that volume 2 must supply.
    EXPECT_EQ(Output.BytesLeft, 30);
    EXPECT_TRUE(Files.Open.count("C:\\T\\b\\c.dat"));
    EXPECT_EQ(Logged(), "a.txt\r\n100\r\nb\\c.dat\r\n");  // its stamp waits for its last byte

    // The next call finds the data exhausted.
    EXPECT_TRUE(First->CopyFiles(10, OverwriteAll, Done));
    EXPECT_EQ(Done, 0);
    std::int32_t Next = 0;
    // The byte after the data is the next volume's number, 2.
    First->ReadByte(Next);
    EXPECT_EQ(Next, 2);
    EXPECT_THROW(First->ReadByte(Next), FileError);
    // Volume 1 is closed before volume 2 is opened, while Output still holds c.dat open.
    First.reset();

    auto Second = Open(2);
    // Volume 2 continues c.dat with no header: 10 bytes now and the other 20 next, matching
    // BytesLeft of 30.
    EXPECT_TRUE(Second->CopyFiles(10, OverwriteAll, Done));
    EXPECT_EQ(Done, 10);
    EXPECT_TRUE(Second->CopyFiles(1000, OverwriteAll, Done));
    EXPECT_EQ(Done, 20);
    EXPECT_EQ(Files.Files["C:\\T\\b\\c.dat"], B);
    EXPECT_EQ(Logged(), "a.txt\r\n100\r\nb\\c.dat\r\n101\r\n");
}

TEST_F(DataFileTest, AFileSpanningThreeVolumesIsWrittenInOnePiece)
{
    // "big" is split 3, 4 and 3 bytes over three volumes with trailing bytes 2, 3 and 0; budget 2
    // cuts steps inside each piece.
    Volume(1, Long(10) + Header("big", 10) + "abc" + "\x02");
    Volume(2, std::string("defg") + "\x03");
    Volume(3, std::string("hij\0", 4));
    TChainResult Result = Extract(2);
    EXPECT_TRUE(Result.Completed);
    EXPECT_EQ(Result.Volumes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Files.Files["C:\\T\\big"], "abcdefghij");
    EXPECT_EQ(Logged(), "big\r\n100\r\n");
}

TEST_F(DataFileTest, EntriesOfLengthZeroMakeEmptyFilesAndCostNoBudget)
{
    // Empty entries before and after the only data; the last needs directory d created for it.
    Volume(1, Long(3) + Header("e1", 0) + Header("f", 3) + "xyz" + Header("d\\e2", 0) + Zero);
    auto Volume1 = Open(1);
    std::int32_t Total = 0, Done = 0;
    bool OverwriteAll = false;
    Volume1->ReadLong(Total);
    // A budget of exactly 3 is spent on f, yet d\e2 after it is still made in this call.
    EXPECT_TRUE(Volume1->CopyFiles(3, OverwriteAll, Done));
    EXPECT_EQ(Done, 3);
    // The empty file after the spent budget is taken in the same call: the
    // extraction stops once all data bytes are copied.
    EXPECT_FALSE(Volume1->HoldsData());
    EXPECT_EQ(Files.Files.count("C:\\T\\e1"), 1u);
    EXPECT_EQ(Files.Files["C:\\T\\e1"], "");
    EXPECT_EQ(Files.Files["C:\\T\\d\\e2"], "");
    EXPECT_EQ(Logged(), "e1\r\n100\r\nf\r\n101\r\nd\\e2\r\n102\r\n");
}

TEST_F(DataFileTest, ABudgetOfZeroCopiesNothingButEmptyFiles)
{
    Volume(1, Long(3) + Header("f", 3) + "xyz" + Zero);
    auto Volume1 = Open(1);
    std::int32_t Total = 0, Done = -1;
    bool OverwriteAll = false;
    Volume1->ReadLong(Total);
    // With budget 0 not even f is begun: nothing is logged and the volume still holds data.
    EXPECT_TRUE(Volume1->CopyFiles(0, OverwriteAll, Done));
    EXPECT_EQ(Done, 0);
    EXPECT_EQ(Logged(), "");
    EXPECT_TRUE(Volume1->HoldsData());
}

// Two existing files, the second in a sub-directory.
class OverwriteTest : public DataFileTest {
protected:
    OverwriteTest()
    {
        Volume(1, ExampleVolume1());
        Volume(2, ExampleVolume2());
        Files.Directories.insert("C:\\T\\b");
        Files.Files["C:\\T\\a.txt"] = "old a";
        Files.Files["C:\\T\\b\\c.dat"] = "old c";
    }
    // The scripted questions record an overwrite prompt with an O: prefix and the exit question as
    // E.
    const std::string AskA = "O:Replace a.txt? (a.txt)", AskC = "O:Replace c.dat? (c.dat)";
};

TEST_F(OverwriteTest, YesAsksAgainAtTheNextExistingFile)
{
    Questions.OverwriteAnswers = {ExtractQuestions::Yes, ExtractQuestions::Yes};
    EXPECT_TRUE(Extract().Completed);
    EXPECT_EQ(Questions.Asked, (std::vector<std::string>{AskA, AskC}));
    EXPECT_EQ(Files.Files["C:\\T\\a.txt"], A);
    EXPECT_EQ(Files.Files["C:\\T\\b\\c.dat"], B);
}

TEST_F(OverwriteTest, YesToAllAsksNoMore)
{
    Questions.OverwriteAnswers = {ExtractQuestions::YesToAll};
    bool OverwriteAll = false;
    std::int32_t Total = 0, Done = 0;
    auto Volume1 = Open(1);
    Volume1->ReadLong(Total);
    // YesToAll turns OverwriteAll on, so c.dat is replaced without a second prompt.
    EXPECT_TRUE(Volume1->CopyFiles(1000, OverwriteAll, Done));
    EXPECT_TRUE(OverwriteAll);
    EXPECT_EQ(Questions.Asked, (std::vector<std::string>{AskA}));
    EXPECT_EQ(Files.Files["C:\\T\\a.txt"], A);
}

TEST_F(OverwriteTest, NoThenResumeShowsTheSamePromptAgain)
{
    // Each No brings the exit question; Resume answers it and shows a.txt's prompt again, until
    // Yes.
    Questions.OverwriteAnswers = {ExtractQuestions::No, ExtractQuestions::No, ExtractQuestions::Yes,
                                  ExtractQuestions::Yes};
    Questions.ExitAnswers = {ExtractQuestions::Resume, ExtractQuestions::Resume};
    EXPECT_TRUE(Extract().Completed);
    EXPECT_EQ(Questions.Asked, (std::vector<std::string>{AskA, "E", AskA, "E", AskA, AskC}));
    EXPECT_EQ(Files.Files["C:\\T\\a.txt"], A);
}

TEST_F(OverwriteTest, NoThenExitGivesUpWithoutTouchingTheFile)
{
    Questions.OverwriteAnswers = {ExtractQuestions::Yes, ExtractQuestions::No};
    Questions.ExitAnswers = {ExtractQuestions::Exit};
    bool OverwriteAll = false;
    std::int32_t Total = 0, Done = 0;
    auto Volume1 = Open(1);
    Volume1->ReadLong(Total);
    // Yes for a.txt, No for c.dat, then Exit: the call reports failure after copying only a.txt.
    EXPECT_FALSE(Volume1->CopyFiles(1000, OverwriteAll, Done));
    EXPECT_EQ(Done, 60);  // a.txt was copied in this call
    EXPECT_EQ(Questions.Asked, (std::vector<std::string>{AskA, AskC, "E"}));
    EXPECT_EQ(Files.Files["C:\\T\\b\\c.dat"], "old c");
    // Giving up leaves no file open in Output and no bytes owed to it.
    EXPECT_EQ(Output.BytesLeft, 0);
    EXPECT_EQ(Output.OutputFile, nullptr);
    EXPECT_EQ(Logged(), "a.txt\r\n100\r\nb\\c.dat\r\n");  // the last name has no stamp
}

TEST_F(DataFileTest, ADirectoryNamedLikeTheFileIsNoExistingFile)
{
    Volume(1, ExampleVolume1());
    // A directory with the file's name raises a FileError naming that path, with no overwrite
    // question.
    Files.Directories.insert("C:\\T\\a.txt");
    try {
        Extract();
        FAIL() << "a directory cannot be replaced by a file";
    } catch (const FileError& Error) {
        EXPECT_EQ(Error.FileName, "C:\\T\\a.txt");
    }
    EXPECT_TRUE(Questions.Asked.empty());
}

TEST_F(DataFileTest, AnUnsafeOrNegativeEntryStopsBeforeItIsLoggedOrMade)
{
    // Each entry follows an empty "good" entry, so it starts at offset 13, right after the total
    // and good's header. The last two cases cut the volume off inside the name and inside the
    // length.
    struct Case {
        std::string Entry, Expected;
    } const Cases[] = {
        {Header("..\\..\\evil.dll", 1) + "x", "\"..\\..\\evil.dll\", has a name that has a \"..\" component"},
        {Header("sub\\C:\\x", 1) + "x", "has a name that holds a \":\""},
        {Header("install.LOG", 1) + "x", "would replace the install log"},
        {Header("d\\nul.txt", 1) + "x", "device name nul.txt"},
        {Header("sub\\neg.txt", -5), "\"sub\\neg.txt\", has a negative length (-5)"},
        {"no end to this name", "has a name that runs past the end of the volume's data"},
        {std::string("ab\0\1\2", 5), "has a length that runs past the end of the volume's data"},
    };
    for (const Case& C : Cases) {
        Rig Fresh;
        Fresh.Volume(1, Long(1) + Header("good", 0) + C.Entry + Zero);
        try {
            Fresh.Extract();
            ADD_FAILURE() << C.Expected;
        } catch (const FileError& Error) {
            std::string Message = Error.what();
            EXPECT_EQ(Message.rfind("Damaged volume M\\Setup.d01: the entry at offset 13", 0), 0u) << Message;
            EXPECT_NE(Message.find(C.Expected), std::string::npos) << Message;
        }
        EXPECT_EQ(Fresh.Logged(), "good\r\n100\r\n") << C.Expected;
        EXPECT_EQ(Fresh.Files.Directories, std::set<std::string>{"C:\\T"}) << C.Expected;
        // Besides the volume and the log, only good's empty file exists: the bad entry made no
        // file or directory.
        EXPECT_EQ(Fresh.Files.Files.size(), 3u) << C.Expected;  // volume, log, good
    }
}

TEST_F(DataFileTest, ABrokenChainIsAnError)
{
    Volume(1, ExampleVolume1());
    EXPECT_THROW(Extract(), FileError);  // Setup.d02 missing
    Volume(2, ExampleVolume2().substr(0, 20) + "\x01");
    EXPECT_THROW(Extract(), FileError);  // names Setup.d01 again
    Volume(1, "\x01\x02");
    EXPECT_THROW(Extract(), FileError);  // too short for the total size
}

// A budget larger than what is left of the total size copies no further
// than the total: entries after it are damage, whatever the step.
TEST_F(DataFileTest, TheTotalSizeEndsTheDataAtAnyBudget)
{
    // The entries hold 8 data bytes. A total of 5 ends with a, so b is damage; a total of 6 leaves
    // 1 byte for b's 3, which is 2 short.
    const std::string Entries = Header("a", 5) + "hello" + Header("b", 3) + "abc" + Zero;
    struct Case {
        std::int32_t Total;
        const char* Problem;
    } const Cases[] = {
        {5, "Damaged volume M\\Setup.d01: it holds data after the total size is reached"},
        {6, "Damaged volume M\\Setup.d01: the total size ends 2 bytes before the end of C:\\T\\b"},
    };
    for (const Case& C : Cases)
        for (std::int32_t Budget : {1, 5, 6, 8, 100000, INT32_MAX}) {
            Rig Fresh;
            Fresh.Volume(1, Long(C.Total) + Entries);
            try {
                Fresh.Extract(Budget);
                ADD_FAILURE() << "no error: total " << C.Total << ", budget " << Budget;
            } catch (const FileError& Error) {
                EXPECT_STREQ(Error.what(), C.Problem) << Budget;
            }
        }
}

}  // namespace

namespace {

// With a deadline that has passed, every call still makes progress and ends
// at a file or block boundary; spread over many calls, the files and the
// log are what one call gives.
TEST_F(DataFileTest, ADeadlineSpreadsTheCopyOverCallsAtFileAndBlockBoundaries)
{
    // 3 << 20 bytes, large enough that copying it takes several block-sized calls.
    const std::string Big = Pattern(3 << 20, 3);
    Volume(1, Long(static_cast<std::int32_t>(60 + Big.size())) + Header("a.txt", 60) + A + Header("e0", 0) +
                  Header("big.bin", static_cast<std::int32_t>(Big.size())) + Big + Zero);
    auto Data = Open(1);
    std::int32_t Total = 0;
    ASSERT_TRUE(Data->ReadLong(Total));
    // A deadline a second in the past, so every call should stop at the first boundary it may.
    const auto Past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    bool OverwriteAll = false;
    std::vector<std::int32_t> Calls;
    while (Data->HoldsData()) {
        std::int32_t Done = -1;
        // A budget of 1 << 30 is far above the data, so only the deadline ends each call.
        ASSERT_TRUE(Data->CopyFiles(1 << 30, OverwriteAll, Done, Past));
        Calls.push_back(Done);
        // Stops the loop if the calls never drain the volume.
        ASSERT_LT(Calls.size(), 100u);
    }
    // a.txt alone; the empty e0 begun as progress of its own, then big.bin
    // in blocks.
    ASSERT_GE(Calls.size(), 4u);
    EXPECT_EQ(Calls[0], 60);
    EXPECT_EQ(Calls[1], 0);
    for (std::size_t I = 2; I < Calls.size(); ++I)
        EXPECT_GT(Calls[I], 0);
    EXPECT_EQ(Files.Files["C:\\T\\a.txt"], A);
    EXPECT_EQ(Files.Files["C:\\T\\e0"], "");
    EXPECT_EQ(Files.Files["C:\\T\\big.bin"], Big);
    EXPECT_EQ(Logged(), "a.txt\r\n100\r\ne0\r\n101\r\nbig.bin\r\n102\r\n");
}

}  // namespace
