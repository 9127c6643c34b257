// Setup.exe at 144 DPI (run by gui-run.sh --dpi 144): the wizard is larger,
// every position and size scaled by 1.5.
#include "ControlIds.h"
#include "Driver.h"
#include "FolderImageColours.h"
#include "SetupFolder.h"
#include "SetupRun.h"

#include <gtest/gtest.h>

namespace {

using namespace Driver;

// The expected numbers are the 96-DPI places from the window test multiplied by 1.5, with halves
// rounded up.
TEST(SetupAt144Dpi, EverythingScaled)
{
    TSetupFolder Folder({"English", "Nederlands"});
    TProgram Program(Folder.SetupExe());
    HWND Main = WaitForWindow(Program.ProcessId(), "Lexovant Setup");
    ASSERT_NE(Main, nullptr);
    HDC Screen = GetDC(nullptr);
    // Checking the screen's DPI before any size stops the test with one clear message on a machine
    // at another DPI, instead of a run of mismatched numbers.
    ASSERT_EQ(GetDeviceCaps(Screen, LOGPIXELSY), 144) << "the screen is not at 144 DPI";
    ReleaseDC(nullptr, Screen);
    SIZE Client = ClientSize(Main);
    EXPECT_EQ(Client.cx, 798);  // 532 * 1.5
    EXPECT_EQ(Client.cy, 530);  // 353 * 1.5, rounded
    RECT Cancel = RectIn(Control(Main, MainFormId::CancelButton), Main);
    // 440 * 1.5 = 660, and the top is 320 * 1.5 = 480.
    EXPECT_EQ(Cancel.left, 660);
    EXPECT_EQ(Cancel.top, 480);
    // The 75 x 25 button gives 112.5 x 37.5, which comes out as 113 x 38.
    EXPECT_EQ(Cancel.right - Cancel.left, 113);
    EXPECT_EQ(Cancel.bottom - Cancel.top, 38);
    RECT Box = RectIn(Control(Main, MainFormId::LanguageBox), Main);
    // 152 * 1.5 = 228 and 40 * 1.5 = 60.
    EXPECT_EQ(Box.left, 228);
    EXPECT_EQ(Box.top, 60);
    RECT Image = RectIn(Control(Main, MainFormId::SetupImage), Main);
    // The 120 x 280 banner gives 180 x 420.
    EXPECT_EQ(Image.right - Image.left, 180);
    EXPECT_EQ(Image.bottom - Image.top, 420);
    // The font grows too: the label's text is taller than at 96 DPI.
    RECT Label = RectIn(Control(Main, MainFormId::LanguageLabel), Main);
    EXPECT_GE(Label.bottom - Label.top, 18);
    EXPECT_TRUE(Click(Control(Main, MainFormId::CancelButton)));
    EXPECT_TRUE(Program.WaitForExit(5000));
}

// The folder images, scaled to 24 x 24, show without a pink fringe.
TEST(SetupAt144Dpi, FolderImagesWithoutFringe)
{
    namespace Id = MainFormId;
    TSetupFolder Folder({"English"});
    TProgram Program(Folder.SetupExe());
    HWND Main = WaitForWindow(Program.ProcessId(), "Lexovant Setup");
    ASSERT_NE(Main, nullptr);
    // With a single pack the language page is skipped, so the wizard starts on the welcome page.
    WelcomeToDirectoryPage(Main);
    SetWindowTextA(Control(Main, Id::InstallDirEdit), Folder.Path().c_str());
    EXPECT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::ProgFolderPanel)); }, 5000));
    HWND Tree = Control(Main, Id::ProgFoldersTree);
    // Each call takes a fresh screenshot and counts the pixels inside the tree for which Test
    // holds on the red, green and blue parts.
    auto Pixels = [&](bool (*Test)(int, int, int)) {
        return CountPixels(CaptureScreen(), Tree,
                           [&](COLORREF C) { return Test(GetRValue(C), GetGValue(C), GetBValue(C)); });
    };
    // The images can appear after the panel does, so this polls until some folder colour is seen.
    EXPECT_TRUE(WaitUntil([&] { return Pixels(&IsFolderColour) > 0; }, 5000)) << "no folder image shown";
    // Taken only after the folder colours appear, so a count of 0 here means the images are drawn
    // without a fringe, not that nothing is drawn yet.
    EXPECT_EQ(Pixels(&NearMaskColour), 0);
    // Past the first page the close box asks a question instead of ending Setup at once.
    CloseBox(Main);
    HWND Question = WaitForWindow(Program.ProcessId(), "Exit Setup", 5000);
    ASSERT_NE(Question, nullptr);
    EXPECT_TRUE(Click(Control(Question, ExitFormId::ExitButton)));
    EXPECT_TRUE(Program.WaitForExit(5000));
}

}  // namespace
