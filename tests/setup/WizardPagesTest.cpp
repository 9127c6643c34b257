// Setup.exe's pages after a pack is applied, driven as a user would: the
// page table forward and back, the licence choice, the folder check on the
// directory and program-folder pages, the folder tree and the confirmation.
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "FolderImageColours.h"
#include "PackTexts.h"
#include "SetupFolder.h"
#include "SetupRun.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Driver;
namespace Id = MainFormId;

const std::string DirError = "This directory cannot be created. Please check the name, or choose a different one.";

// What each page shows, and where the focus is when it is entered.
struct TPageView {
    int Panel;
    bool BackShown, BackEnabled, NextShown, NextEnabled;
    int Focus;
};
constexpr TPageView Pages[] = {
    {Id::WelcomePanel, true, false, true, true, Id::NextButton},
    {Id::LicencePanel, true, true, true, false, Id::LicenceMemo},
    {Id::InstallDirPanel, true, true, true, true, Id::NextButton},
    {Id::ProgFolderPanel, true, true, true, true, Id::NextButton},
    {Id::ConfirmPanel, true, true, true, true, Id::NextButton},
};
constexpr int AllPanels[] = {Id::LanguagePanel,   Id::WelcomePanel, Id::LicencePanel, Id::InstallDirPanel,
                             Id::ProgFolderPanel, Id::ConfirmPanel, Id::FinishPanel};

void ExpectPage(HWND Main, int Page)
{
    const TPageView& View = Pages[Page];
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, View.Panel)); }, 5000)) << "page " << Page;
    WaitUntil([&] { return Focus(Main) == Control(Main, View.Focus); }, 2000);
    for (int Panel : AllPanels)
        EXPECT_EQ(IsShown(Control(Main, Panel)), Panel == View.Panel) << "page " << Page << ", panel " << Panel;
    EXPECT_EQ(IsShown(Control(Main, Id::BackButton)), View.BackShown) << "page " << Page;
    EXPECT_EQ(IsEnabled(Control(Main, Id::BackButton)), View.BackEnabled) << "page " << Page;
    EXPECT_EQ(IsShown(Control(Main, Id::NextButton)), View.NextShown) << "page " << Page;
    EXPECT_EQ(IsEnabled(Control(Main, Id::NextButton)), View.NextEnabled) << "page " << Page;
    EXPECT_TRUE(IsShown(Control(Main, Id::CancelButton))) << "page " << Page;
    EXPECT_FALSE(IsShown(Control(Main, Id::FinishButton))) << "page " << Page;
    EXPECT_EQ(Focus(Main), Control(Main, View.Focus)) << "page " << Page;
}

// The paths of the children of Node, in the tree's order, as selecting
// each writes it into the program-folder edit.
std::vector<std::string> ChildPaths(HWND Main, HTREEITEM Node)
{
    HWND Tree = Control(Main, Id::ProgFoldersTree);
    std::vector<std::string> Paths;
    for (HTREEITEM Child = TreeChild(Tree, Node); Child; Child = TreeNext(Tree, Child)) {
        TreeSelect(Tree, Child);
        Paths.push_back(Text(Control(Main, Id::ProgFolderEdit)));
    }
    return Paths;
}

class WizardPages : public testing::Test {
protected:
    void SetUp() override
    {
        // Folders of the Start menu, made before the tree reads them.
        for (const char* Name : {"beta", "Alpha", "Gamma", "delta", "Alpha\\Tools", "Alpha\\Extra", "Hidden"})
            CreateDirectoryA((Programs + "\\" + Name).c_str(), nullptr);
        SetFileAttributesA((Programs + "\\Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
        Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
    }
    void TearDown() override
    {
        for (const char* Name : {"Alpha\\Tools", "Alpha\\Extra", "beta", "Alpha", "Gamma", "delta", "Hidden", "Later"})
            RemoveDirectoryA((Programs + "\\" + Name).c_str());
    }

    HWND Item(int Id) const { return Control(Main, Id); }
    void SetEdit(int Id, const std::string& Text) const { SetWindowTextA(Item(Id), Text.c_str()); }
    // Next on a folder page that must refuse: DirErrorText, then the focus
    // in the page's edit.
    void NextFails(int Edit) const
    {
        EXPECT_TRUE(Click(Item(Id::NextButton)));
        auto Box = WaitForMessageBox(Setup.ProcessId());
        ASSERT_TRUE(Box);
        EXPECT_EQ(Box->Caption, "Setup");
        EXPECT_EQ(Box->Text, DirError);
        EXPECT_TRUE(Answer(*Box, "OK"));
        EXPECT_TRUE(WaitUntil([&] { return Focus(Main) == Item(Edit); }, 5000));
    }
    // Next on the directory page with Typed; it passes, and Back shows
    // what was stored.
    std::string StoredInstallDir(const std::string& Typed) const
    {
        SetEdit(Id::InstallDirEdit, Typed);
        EXPECT_TRUE(Click(Item(Id::NextButton)));
        ExpectPage(Main, 3);
        EXPECT_TRUE(Click(Item(Id::BackButton)));
        ExpectPage(Main, 2);
        return Text(Item(Id::InstallDirEdit));
    }

    std::string Programs = ProgramsFolder();
    TSetupFolder Folder{{"English"}};
    TProgram Setup{Folder.SetupExe()};
    HWND Main = nullptr;
};

TEST_F(WizardPages, ForwardAndBackThroughEveryPage)
{
    ASSERT_NE(Main, nullptr);
    // One pack: applied at once, every text in place.
    ExpectPage(Main, 0);
    EXPECT_EQ(Text(Item(Id::CancelButton)), "Cancel");
    std::string Welcome = Text(Item(Id::WelcomeLabel));
    EXPECT_EQ(Welcome.rfind("Welcome to Setup for Lexovant 1.0.", 0), 0u) << Welcome;
    EXPECT_EQ(Welcome.find("%v%"), std::string::npos);
    EXPECT_EQ(Text(Item(Id::BrowseButton)), "B&rowse...");
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "welcome-page"));

    // The licence: Next waits for a radio button, also after Back.
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 1);
    EXPECT_TRUE(Click(Item(Id::BackButton)));
    ExpectPage(Main, 0);
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 1);
    EXPECT_TRUE(Click(Item(Id::DisagreeRadio)));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Item(Id::NextButton)); }, 3000));
    // Disagree, Next: the question; Resume keeps the licence page as it was.
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    HWND Question = WaitForWindow(Setup.ProcessId(), "Exit Setup", 5000);
    ASSERT_NE(Question, nullptr);
    EXPECT_EQ(Text(Control(Question, ExitFormId::TextLabel)).rfind("Setup has not finished yet.", 0), 0u);
    EXPECT_TRUE(Click(Control(Question, ExitFormId::ResumeButton)));
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(Question); }, 5000));
    EXPECT_TRUE(IsShown(Item(Id::LicencePanel)));
    EXPECT_EQ(SendMessageA(Item(Id::DisagreeRadio), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsEnabled(Item(Id::NextButton)));
    EXPECT_TRUE(Click(Item(Id::AgreeRadio)));
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "licence-page"));
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 2);
    // The default: the system's program-files directory, then Lexovant.
    std::string Default = Text(Item(Id::InstallDirEdit));
    EXPECT_EQ(Default.rfind("C:\\Program Files", 0), 0u) << Default;
    EXPECT_EQ(Default.substr(Default.size() - 9), "\\Lexovant") << Default;
    EXPECT_TRUE(Click(Item(Id::BackButton)));
    ExpectPage(Main, 1);
    EXPECT_EQ(SendMessageA(Item(Id::AgreeRadio), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(Item(Id::DisagreeRadio), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(Click(Item(Id::AgreeRadio)));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Item(Id::NextButton)); }, 3000));
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 2);
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "directory-page"));

    // Browse, then Cancel: the typed text stays.
    SetEdit(Id::InstallDirEdit, "typed by hand");
    EXPECT_TRUE(Click(Item(Id::BrowseButton)));
    auto Browse = WaitForMessageBox(Setup.ProcessId());
    ASSERT_TRUE(Browse) << "the folder-browse dialog did not open";
    EXPECT_NE(Browse->Caption, "Setup") << Browse->Text;
    CloseBox(Browse->Window);
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(Main); }, 5000));
    EXPECT_EQ(Text(Item(Id::InstallDirEdit)), "typed by hand");

    // The folder check: refusals, then paths that pass and how they are stored.
    SetEdit(Id::InstallDirEdit, "R:\\Lexovant");
    NextFails(Id::InstallDirEdit);
    SetEdit(Id::InstallDirEdit, "");
    NextFails(Id::InstallDirEdit);
    EXPECT_TRUE(IsShown(Item(Id::InstallDirPanel)));
    const std::string Dir = Folder.Path();
    EXPECT_EQ(StoredInstallDir(Dir + "\\new1\\new2"), Dir + "\\new1\\new2");
    EXPECT_FALSE(Exists(Dir + "\\new1")) << "the check leaves the disk as it was";
    EXPECT_EQ(StoredInstallDir(Dir + "\\made\\"), Dir + "\\made") << "a new directory with a trailing backslash";
    EXPECT_FALSE(Exists(Dir + "\\made"));
    EXPECT_EQ(StoredInstallDir(Dir + "\\"), Dir);
    EXPECT_EQ(StoredInstallDir("C:\\"), "C:\\");
    // ".." is resolved before the check: what was there before stays.
    CreateDirectoryA((Dir + "\\keep").c_str(), nullptr);
    EXPECT_EQ(StoredInstallDir(Dir + "\\keep\\new\\..\\x"), Dir + "\\keep\\x");
    EXPECT_TRUE(Exists(Dir + "\\keep"));
    EXPECT_FALSE(Exists(Dir + "\\keep\\new"));
    EXPECT_FALSE(Exists(Dir + "\\keep\\x"));
    EXPECT_EQ(StoredInstallDir("rel\\dir"), Dir + "\\rel\\dir");
    EXPECT_FALSE(Exists(Dir + "\\rel"));
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 3);

    // The tree: the root expanded, sorted at every level, no hidden folders.
    HWND Tree = Item(Id::ProgFoldersTree);
    EXPECT_EQ(Text(Item(Id::ProgFolderEdit)), "Lexovant");
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "program-folder-page"));
    // The folder images show without a pink fringe around them.
    auto Pixels = [&](bool (*Test)(int, int, int)) {
        return CountPixels(CaptureScreen(), Tree,
                           [&](COLORREF C) { return Test(GetRValue(C), GetGValue(C), GetBValue(C)); });
    };
    EXPECT_TRUE(WaitUntil([&] { return Pixels(&IsFolderColour) > 0; }, 5000)) << "no folder image shown";
    EXPECT_EQ(Pixels(&NearMaskColour), 0);
    HTREEITEM Root = TreeChild(Tree, nullptr);
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(TreeNext(Tree, Root), nullptr) << "one root";
    EXPECT_TRUE(TreeExpanded(Tree, Root));
    std::vector<std::string> Top = ChildPaths(Main, Root);
    std::vector<std::string> Ours;
    for (const std::string& Path : Top)
        if (Path == "Alpha" || Path == "beta" || Path == "delta" || Path == "Gamma" || Path == "Hidden")
            Ours.push_back(Path);
    EXPECT_EQ(Ours, (std::vector<std::string>{"Alpha", "beta", "delta", "Gamma"}));
    HTREEITEM Alpha = TreeChild(Tree, Root);
    while (Alpha && (TreeSelect(Tree, Alpha), Text(Item(Id::ProgFolderEdit))) != "Alpha")
        Alpha = TreeNext(Tree, Alpha);
    ASSERT_NE(Alpha, nullptr);
    EXPECT_FALSE(TreeExpanded(Tree, Alpha)) << "deeper levels stay collapsed";
    EXPECT_EQ(ChildPaths(Main, Alpha), (std::vector<std::string>{"Alpha\\Extra", "Alpha\\Tools"}));
    TreeSelect(Tree, Root);
    EXPECT_EQ(Text(Item(Id::ProgFolderEdit)), "");

    // A nested folder, confirmed with " | " between the levels.
    SetEdit(Id::ProgFolderEdit, "A\\B");
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 4);
    EXPECT_FALSE(Exists(Programs + "\\A"));
    EXPECT_EQ(Text(Item(Id::ConfirmMemo)), "Installation directory:\r\n   " + Dir +
                                               "\\rel\\dir\r\n\r\n\r\nStart menu program folder:\r\n"
                                               "   Programs | A | B");
    EXPECT_TRUE(ScreenshotIfAsked(Setup.ProcessId(), "confirmation-page"));

    // Back rebuilds the tree: a folder made meanwhile shows; the edit shows
    // the stored folder.
    CreateDirectoryA((Programs + "\\Later").c_str(), nullptr);
    EXPECT_TRUE(Click(Item(Id::BackButton)));
    ExpectPage(Main, 3);
    EXPECT_EQ(Text(Item(Id::ProgFolderEdit)), "A\\B");
    Top = ChildPaths(Main, TreeChild(Tree, nullptr));
    EXPECT_NE(std::find(Top.begin(), Top.end(), "Later"), Top.end());

    // An empty program folder is the Programs folder itself.
    SetEdit(Id::ProgFolderEdit, "");
    EXPECT_TRUE(Click(Item(Id::NextButton)));
    ExpectPage(Main, 4);
    std::string Confirm = Text(Item(Id::ConfirmMemo));
    EXPECT_EQ(Confirm.substr(Confirm.rfind("\r\n") + 2), "   Programs");

    // Back to the directory page shows the stored directory.
    EXPECT_TRUE(Click(Item(Id::BackButton)));
    ExpectPage(Main, 3);
    EXPECT_TRUE(Click(Item(Id::BackButton)));
    ExpectPage(Main, 2);
    EXPECT_EQ(Text(Item(Id::InstallDirEdit)), Dir + "\\rel\\dir");

    // Cancel asks in the pack's language; Exit ends the program.
    EXPECT_TRUE(Click(Item(Id::CancelButton)));
    Question = WaitForWindow(Setup.ProcessId(), "Exit Setup", 5000);
    ASSERT_NE(Question, nullptr);
    EXPECT_EQ(Text(Control(Question, ExitFormId::ExitButton)), "E&xit Setup");
    EXPECT_TRUE(Click(Control(Question, ExitFormId::ExitButton)));
    EXPECT_TRUE(Setup.WaitForExit(5000));
}

// A pack whose every text differs from every design text and from every
// other slot's: "Slot N" and a word, with the placeholders and escapes
// that the slots carry in the product's packs.
std::string SlotLine(int Slot)
{
    std::string Line = "Slot " + std::to_string(Slot) + " text";
    if (Slot == 12)
        return Line + " %v% and %v%";
    if (Slot == 14)
        return Line + "\\nsecond line";
    return Line;
}

std::string SlotText(int Slot)
{
    std::string Text = "Slot " + std::to_string(Slot) + " text";
    if (Slot == 12)
        return Text + " 1.0 and 1.0";
    if (Slot == 14)
        return Text + "\r\nsecond line";
    return Text;
}

std::string SlotPack()
{
    std::string Pack = TSetupFolder::PackBytes("English");
    for (int Slot = 1; Slot <= 40; ++Slot)
        Pack = WithText(Pack, Slot, SlotLine(Slot));
    return Pack;
}

// After the pack is applied, each control shows its own slot's text: the
// wizard's controls (hidden pages too) and the three dialogs made at start.
TEST(WizardTexts, EveryControlShowsItsSlotsText)
{
    TSetupFolder Folder({});
    Folder.Write("Slots.lng", SlotPack());
    TProgram Setup(Folder.SetupExe());
    HWND Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
    ASSERT_NE(Main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::WelcomePanel)); }, 10000));

    struct TRow {
        int Control, Slot;
    };
    const TRow MainRows[] = {
        {Id::BackButton, 5},          {Id::NextButton, 6},          {Id::CancelButton, 2},
        {Id::FinishButton, 7},        {Id::WelcomeLabel, 12},       {Id::BeforeLicenceLabel, 13},
        {Id::LicenceMemo, 14},        {Id::AfterLicenceLabel, 15},  {Id::AgreeRadio, 16},
        {Id::DisagreeRadio, 17},      {Id::SelectInstallDirLabel, 18}, {Id::InstallDirBox, 19},
        {Id::BrowseButton, 20},       {Id::ProgFolderLabel, 23},    {Id::ConfirmSettingsLabel, 24},
        {Id::FinishedLabel, 34},
    };
    for (const TRow& Row : MainRows)
        EXPECT_EQ(Text(Control(Main, Row.Control)), SlotText(Row.Slot)) << "control " << Row.Control;
    EXPECT_EQ(Text(Main), "Lexovant Setup");

    struct TDialog {
        int CaptionSlot;
        std::vector<TRow> Rows;
    };
    const TDialog Dialogs[] = {
        {8, {{ExitFormId::TextLabel, 9}, {ExitFormId::ResumeButton, 10}, {ExitFormId::ExitButton, 11}}},
        {27, {{ExtractFormId::ExtractLabel, 28}, {ExtractFormId::CancelButton, 2}}},
        {31, {{OverwriteFormId::YesButton, 3}, {OverwriteFormId::YesToAllButton, 33}, {OverwriteFormId::NoButton, 4}}},
    };
    for (const TDialog& Dialog : Dialogs) {
        HWND Window = AnyWindowOf(Setup.ProcessId(), SlotText(Dialog.CaptionSlot));
        ASSERT_NE(Window, nullptr) << "no dialog captioned with slot " << Dialog.CaptionSlot;
        for (const TRow& Row : Dialog.Rows)
            EXPECT_EQ(Text(Control(Window, Row.Control)), SlotText(Row.Slot)) << "control " << Row.Control;
    }

    // The program-folder page refuses a folder that cannot be made, with
    // the pack's message, and stays.
    WelcomeToDirectoryPage(Main);
    SetWindowTextA(Control(Main, Id::InstallDirEdit), Folder.Path().c_str());
    EXPECT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::ProgFolderPanel)); }, 5000));
    const std::string Programs = ProgramsFolder();
    SetWindowTextA(Control(Main, Id::ProgFolderEdit), "New\\Not|made");
    EXPECT_TRUE(Click(Control(Main, Id::NextButton)));
    auto Refusal = WaitForMessageBox(Setup.ProcessId());
    ASSERT_TRUE(Refusal);
    EXPECT_EQ(Refusal->Caption, "Setup");
    EXPECT_EQ(Refusal->Text, SlotText(22) + ".");
    EXPECT_TRUE(Answer(*Refusal, "OK"));
    EXPECT_TRUE(WaitUntil([&] { return Focus(Main) == Control(Main, Id::ProgFolderEdit); }, 5000));
    EXPECT_TRUE(IsShown(Control(Main, Id::ProgFolderPanel)));
    EXPECT_FALSE(IsShown(Control(Main, Id::ConfirmPanel)));
    EXPECT_FALSE(Exists(Programs + "\\New")) << "the check leaves the disk as it was";

    // A folder that can be made: the confirmation's two headings.
    SetWindowTextA(Control(Main, Id::ProgFolderEdit), "New");
    EXPECT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::ConfirmPanel)); }, 5000));
    EXPECT_EQ(Text(Control(Main, Id::ConfirmMemo)), SlotText(25) + "\r\n   " + Folder.Path() + "\r\n\r\n\r\n" +
                                                        SlotText(26) + "\r\n   Programs | New");

    EXPECT_TRUE(Click(Control(Main, Id::CancelButton)));
    HWND Question = WaitForWindow(Setup.ProcessId(), SlotText(8), 5000);
    ASSERT_NE(Question, nullptr);
    EXPECT_TRUE(Click(Control(Question, ExitFormId::ExitButton)));
    EXPECT_TRUE(Setup.WaitForExit(5000));
}

// A licence of one paragraph of a megabyte shows whole, from its first word
// to its last; only line breaks are added, where the lines wrap.
TEST(WizardTexts, AMegabyteLicenceShowsWhole)
{
    std::string Licence = "FIRSTWORD";
    while (Licence.size() < (1u << 20))
        Licence += " licensee may install";
    Licence += " LASTWORD";
    TSetupFolder Folder({});
    Folder.Write("English.lng", WithText(TSetupFolder::PackBytes("English"), 14, Licence));
    TProgram Setup(Folder.SetupExe());
    HWND Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
    ASSERT_NE(Main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::WelcomePanel)); }, 30000));
    EXPECT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::LicencePanel)); }, 5000));
    std::string Shown = Text(Control(Main, Id::LicenceMemo));
    EXPECT_EQ(Shown.rfind("FIRSTWORD licensee", 0), 0u);
    ASSERT_GE(Shown.size(), 9u);
    EXPECT_EQ(Shown.substr(Shown.size() - 9), " LASTWORD");
    EXPECT_GT(std::count(Shown.begin(), Shown.end(), '\n'), 1000) << "the lines wrap";
    Shown.erase(std::remove(Shown.begin(), Shown.end(), '\r'), Shown.end());
    Shown.erase(std::remove(Shown.begin(), Shown.end(), '\n'), Shown.end());
    EXPECT_TRUE(Shown == Licence) << "the text differs beyond its line breaks";
}

}  // namespace
