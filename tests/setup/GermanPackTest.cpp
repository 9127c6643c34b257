// Setup.exe with the German pack alone: its texts on the welcome and
// licence pages, and a licence page on which every text can be read whole
// and the two choices can be told apart, as the user sees the pixels.
#include "ControlIds.h"
#include "Driver.h"
#include "LineReader.h"
#include "SetupFolder.h"
#include "Unit_LanguagePack.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The licence box breaks its lines itself where they wrap: Shown with every
// CR LF removed that Original does not have at that place.
std::string WithoutAddedBreaks(const std::string& Shown, const std::string& Original)
{
    std::string Kept;
    std::size_t At = 0;
    for (std::size_t I = 0; I < Shown.size(); ++I) {
        if (Shown.compare(I, 2, "\r\n") == 0 && Original.compare(At, 2, "\r\n") != 0) {
            ++I;
            continue;
        }
        Kept += Shown[I];
        ++At;
    }
    return Kept;
}

using namespace Driver;
namespace Id = MainFormId;

TLanguagePack GermanPack()
{
    const std::string Bytes = TSetupFolder::PackBytes("Deutsch");
    MemorySource Source(Bytes);
    TLanguagePack Pack;
    EXPECT_TRUE(Pack.Parse(Source));
    return Pack;
}

RECT ScreenRect(HWND Window)
{
    RECT Rect;
    GetWindowRect(Window, &Rect);
    return Rect;
}

// Whether every pixel of the rectangle (screen coordinates) has the colour.
bool AllOf(const TScreenImage& Screen, const RECT& Area, COLORREF Colour)
{
    for (LONG Y = Area.top; Y < Area.bottom; ++Y)
        for (LONG X = Area.left; X < Area.right; ++X)
            if (Screen.At(X, Y) != Colour)
                return false;
    return true;
}

// The rightmost column of a control, from Left on, with a pixel that is not
// the background: where its text ends on the screen. -1 when it shows none.
int InkEnd(const TScreenImage& Screen, HWND Control, int Left, COLORREF Background)
{
    RECT Rect = ScreenRect(Control);
    for (LONG X = Rect.right - 1; X >= Rect.left + Left; --X)
        for (LONG Y = Rect.top; Y < Rect.bottom; ++Y)
            if (Screen.At(X, Y) != Background)
                return X - Rect.left;
    return -1;
}

TEST(GermanPack, TheLicencePageShowsEveryTextWholeAndTwoDifferentChoices)
{
    const TLanguagePack Pack = GermanPack();
    TSetupFolder Folder({"Deutsch"});
    TProgram Setup(Folder.SetupExe());
    HWND Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
    ASSERT_NE(Main, nullptr);
    auto Item = [&](int Id) { return Control(Main, Id); };

    // The only pack is applied at once.
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(Id::WelcomePanel)); }, 10000));
    std::string Welcome = Text(Item(Id::WelcomeLabel));
    EXPECT_EQ(Welcome.rfind("Willkommen beim Setup von Lexovant 1.0.", 0), 0u) << Welcome;
    EXPECT_EQ(Text(Item(Id::NextButton)), Pack.NextButtonText);
    EXPECT_EQ(Text(Item(Id::BackButton)), Pack.BackButtonText);
    EXPECT_EQ(Text(Item(Id::CancelButton)), Pack.CancelButtonText);

    ASSERT_TRUE(Click(Item(Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(Id::LicencePanel)); }, 5000));
    EXPECT_EQ(Text(Item(Id::BeforeLicenceLabel)), Pack.BeforeLicenceText);
    EXPECT_EQ(WithoutAddedBreaks(Text(Item(Id::LicenceMemo)), Pack.LicenceText), Pack.LicenceText);
    EXPECT_EQ(Text(Item(Id::AfterLicenceLabel)), Pack.AfterLicenceText);
    EXPECT_EQ(Text(Item(Id::AgreeRadio)), Pack.AgreeText);
    EXPECT_EQ(Text(Item(Id::DisagreeRadio)), Pack.DisagreeText);

    // The two choices, which differ in their last word, must not end at the
    // same place: a radio button shows only the words that fit on its one
    // line, and the decline choice would then read like the accept choice.
    const TScreenImage Screen = SettledScreen(Setup.ProcessId());
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    const int BehindCircle = 16;
    int AgreeEnd = InkEnd(Screen, Item(Id::AgreeRadio), BehindCircle, Face);
    int DisagreeEnd = InkEnd(Screen, Item(Id::DisagreeRadio), BehindCircle, Face);
    EXPECT_GT(AgreeEnd, BehindCircle);
    EXPECT_NE(AgreeEnd, DisagreeEnd) << "the licence choices look alike";
    // A label's lines that do not fit are cut at its bottom: its last rows
    // must be empty.
    for (int Label : {Id::BeforeLicenceLabel, Id::AfterLicenceLabel}) {
        RECT Bottom = ScreenRect(Item(Label));
        Bottom.top = Bottom.bottom - 2;
        EXPECT_TRUE(AllOf(Screen, Bottom, Face)) << "label " << Label << " clips its text";
    }

    // The picture of the page, with the accept choice made.
    ASSERT_TRUE(Click(Item(Id::AgreeRadio)));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Item(Id::NextButton)); }, 3000));
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "licence-page-de"));
}

}  // namespace
