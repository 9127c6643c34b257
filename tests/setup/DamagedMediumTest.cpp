// The real Setup.exe on media that are not what they should be, and on an
// installation directory that holds files already. Each test runs in a
// Wine prefix of its own (one ctest per test).
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "TempDir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace Driver;
namespace Id = MainFormId;
namespace fs = std::filesystem;

const std::string Dir = DefaultDirectory();

// The first volume's total size says 50 bytes where the files hold
// thousands: the extraction would stop inside the first file and end as a
// success, leaving a file cut short and an entry without its stamp.
TEST(DamagedMedium, ATotalSizeTooSmallIsADamagedVolumeAndNoFinishedPage)
{
    TInstallMedium Medium;
    {
        std::fstream Volume(Medium.Dir() + "\\Setup.d01", std::ios::binary | std::ios::in | std::ios::out);
        const char Fifty[4] = {50, 0, 0, 0};
        Volume.write(Fifty, 4);
        ASSERT_TRUE(Volume.good());
    }
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();
    const std::string Error = Run.AnswerErrorBox();
    EXPECT_EQ(Error.rfind("Damaged volume " + Medium.Dir() + "\\Setup.d01: the total size ends ", 0), 0u) << Error;
    // The dialog ended without OK: Setup ends at once, as after Exit.
    ASSERT_TRUE(Run.Program().WaitForExit(30000)) << "Setup ends without the finished page";

    const std::string First = Medium.Files().front();
    EXPECT_LT(fs::file_size(Dir + "\\" + First), fs::file_size(Medium.Source(First)));
    for (const char* Pack : {"English.lng", "Nederlands.lng"})
        EXPECT_FALSE(Exists(Dir + "\\" + Pack)) << Pack;
    EXPECT_FALSE(Exists(ProgramsFolder() + "\\Lexovant"));
    EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE,
                                "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant", "UninstallString"));
}

// Yes to all at the extraction's first prompt answers the packs' prompts
// as well: the packs already in the directory are replaced unasked.
TEST(ExistingFiles, YesToAllDuringExtractionReplacesThePacksUnasked)
{
    TInstallMedium Medium;
    const std::string First = Medium.Files().front();
    WriteWholeFile(Dir + "\\" + First, "old product file");
    WriteWholeFile(Dir + "\\English.lng", "old English");
    WriteWholeFile(Dir + "\\Nederlands.lng", "old Dutch");
    TSetupRun Run(Medium);
    Run.ToConfirmation();
    Run.Install();

    const std::string Name = fs::path(First).filename().string();
    const std::string Question = "The file \"" + Name + "\" already exists.\r\nDo you want to replace it?";
    HWND Prompt = WaitForWindow(Run.Program().ProcessId(), "Replace file", 30000);
    ASSERT_NE(Prompt, nullptr) << "the overwrite prompt for " << Name;
    HWND Label = Control(Prompt, OverwriteFormId::OverwriteLabel);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Prompt) && Text(Label) == Question; }, 30000)) << Text(Label);
    ASSERT_TRUE(Click(Control(Prompt, OverwriteFormId::YesToAllButton)));

    // A prompt for a pack would hold the run before the finished page.
    ASSERT_TRUE(Run.Shows(Id::FinishPanel, 60000)) << "the finished page";
    EXPECT_FALSE(IsWindowVisible(Prompt)) << Text(Label);
    EXPECT_EQ(ReadWholeFile(Dir + "\\English.lng"), TSetupFolder::PackBytes("English"));
    EXPECT_EQ(ReadWholeFile(Dir + "\\Nederlands.lng"), TSetupFolder::PackBytes("Nederlands"));
    EXPECT_EQ(ReadWholeFile(Dir + "\\" + First), ReadWholeFile(Medium.Source(First)));
    ASSERT_TRUE(Click(Run.Item(Id::FinishButton)));
    EXPECT_TRUE(Run.Program().WaitForExit(10000));
}

}  // namespace
