// The real Setup.exe on media as users meet them: a volume that differs
// from the medium's checksum list, a medium made before the list existed,
// Setup.exe started from a shell in another folder, a first volume gone
// while a previous installation is in place, and names beyond ASCII. Each
// test runs in a Wine prefix of its own (one ctest per test).
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "TempDir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Driver;
namespace Id = MainFormId;

const std::string Dir = DefaultDirectory();

void ExpectInstalled(const TInstallMedium& Medium)
{
    for (const std::string& Name : Medium.Files())
        EXPECT_EQ(ReadWholeFile(Dir + "\\" + Name), ReadWholeFile(Medium.Source(Name))) << Name;
}

// One byte of Setup.d02's data flipped: the chain still reads, and only the
// checksum tells. The run must not end with the finished page.
TEST(MediumTrust, AFlippedByteInVolume2IsADamagedVolume)
{
    TInstallMedium Medium;
    ASSERT_GE(Medium.VolumeCount(), 3u);
    {
        std::fstream Volume(Medium.Dir() + "\\Setup.d02", std::ios::binary | std::ios::in | std::ios::out);
        Volume.seekg(1000);
        char Byte = 0;
        Volume.read(&Byte, 1);
        Byte = static_cast<char>(Byte ^ 0x20);
        Volume.seekp(1000);
        Volume.write(&Byte, 1);
        ASSERT_TRUE(Volume.good());
    }
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    EXPECT_EQ(Run.AnswerErrorBox(), "Damaged volume " + Medium.Dir() +
                                        "\\Setup.d02: its checksum differs from the one in the medium's checksum list.");
    ASSERT_TRUE(Run.Program().WaitForExit(30000)) << "Setup ends without the finished page";
    EXPECT_FALSE(Exists(ProgramsFolder() + "\\Lexovant"));
}

// Media made before the checksum list existed install as they always did.
TEST(MediumTrust, AMediumWithoutItsChecksumListInstalls)
{
    TInstallMedium Medium;
    ASSERT_TRUE(DeleteFileA((Medium.Dir() + "\\Setup.xxh128").c_str()));
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium);
}

// Started from a shell whose current directory is elsewhere: the volumes
// are found beside Setup.exe.
TEST(MediumTrust, SetupStartedFromAnotherFolderFindsItsVolumes)
{
    TInstallMedium Medium;
    TempDir Elsewhere;
    TSetupRun Run(Medium, Elsewhere.Path());
    Run.ToConfirmation();
    Run.Install();
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium);
}

// Setup.d01 gone, a previous installation in place: the run says where it
// looked and removes nothing of the installation.
TEST(MediumTrust, AMissingFirstVolumeRemovesNothing)
{
    TInstallMedium Medium;
    {
        TSetupRun First(Medium);
        First.ToConfirmation();
        First.Install();
        First.ExpectFinishedThenFinish();
    }
    const std::string Log = ReadWholeFile(Dir + "\\Install.log");
    ASSERT_TRUE(DeleteFileA((Medium.Dir() + "\\Setup.d01").c_str()));

    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    auto Error = WaitForMessageBox(Run.Program().ProcessId(), 60000);
    ASSERT_TRUE(Error) << "an error box";
    EXPECT_EQ(Error->Text, "Could not find Setup.d01: it is not in " + Medium.Dir() + ".");
    ExpectInstalled(Medium);
    EXPECT_EQ(ReadWholeFile(Dir + "\\Install.log"), Log);
    EXPECT_TRUE(Exists(ProgramsFolder() + "\\Lexovant"));
    ASSERT_TRUE(Answer(*Error, "OK"));
    EXPECT_TRUE(Run.Shows(Id::ConfirmPanel, 5000)) << "the confirmation page stays";
}

// A product name in the installer's code page (Windows-1252 here) reaches
// the disk as the same name in Unicode.
TEST(MediumTrust, NamesBeyondAsciiInstallUnderTheirOwnNames)
{
    TInstallMedium Medium({{"W\xF6rterbuch.wdl", 300}});
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    Run.ExpectFinishedThenFinish();
    ExpectInstalled(Medium);
    std::wstring Wide = L"\\W\u00F6rterbuch.wdl";
    std::wstring Folder(Dir.begin(), Dir.end());
    EXPECT_NE(GetFileAttributesW((Folder + Wide).c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
