// Load finds its pack beside the program file, wherever the current
// directory is.
#include "NativeFileSystem.h"
#include "PackBuilder.h"
#include "ProgramFile.h"
#include "Unit_LanguagePack.h"
#include "Unit_Paths.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

namespace {

// The fixture writes packs into the program's own directory, where Load looks for them, and
// TearDown deletes every file it wrote, so no pack outlives its test.
class PackBesideProgram : public ::testing::Test {
protected:
    void Write(const std::string& Name, const std::string& Bytes)
    {
        std::string Path = CombinePath(ProgramDirectory(), Name + ".lng");
        // The temporary stream is closed at the end of this statement, so the pack is complete on
        // disk before any Load reads it.
        std::ofstream(Path, std::ios::binary) << Bytes;
        Written.push_back(Path);
    }
    void TearDown() override
    {
        for (const std::string& Path : Written)
            DeleteFileA(Path.c_str());
    }
    std::vector<std::string> Written;
};

TEST_F(PackBesideProgram, LoadReadsNameDotLngFromTheProgramDirectory)
{
    PackBuilder B;
    B.Lines[B.TextLine(12)] = "Welcome to %v%";
    Write("TestTaal", B.Bytes());
    // With the current directory moved away from the program, a lookup relative to the current
    // directory would miss the pack, so only a lookup beside the program file passes.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));

    TLanguagePack Pack;
    EXPECT_TRUE(Pack.Load("TestTaal"));
    EXPECT_EQ(Pack.WelcomeText, "Welcome to %v%");
    NativeFileSystem Files;
    EXPECT_TRUE(IsLanguagePack(Files, CombinePath(ProgramDirectory(), "TestTaal.lng")));

    TLanguagePack Missing;
    EXPECT_FALSE(Missing.Load("NoSuchLanguage"));
}

TEST(ProgramFile, DirectoryHoldsTheProgram)
{
    std::string Name = ProgramFileName();
    std::string Dir = ProgramDirectory();
    ASSERT_FALSE(Dir.empty());
    // rfind with start position 0 only matches at the front, so this checks that the file name
    // begins with the directory.
    EXPECT_EQ(Name.rfind(Dir, 0), 0u);
    EXPECT_NE(GetFileAttributesA(Name.c_str()), INVALID_FILE_ATTRIBUTES);
    DWORD Attributes = GetFileAttributesA(Dir.c_str());
    ASSERT_NE(Attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
