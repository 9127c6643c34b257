/*
 * Drives the real Setup wizard through its controls by id and waits on each page change with a
 * timeout. TSetupRun starts the program, finds its main window once and keeps both, and every page
 * step goes through that window's controls. ToConfirmation calls ToDirectoryPage itself; Install
 * is meant for the confirmation page, and afterwards the finished page, an error box or overwrite
 * prompts follow. Methods that return a value run their gtest assertions inside an immediately
 * called lambda, because a fatal assertion can only return from a void function.
 */
#include "SetupRun.h"

#include "InstallMedium.h"

#include <gtest/gtest.h>

using namespace Driver;
namespace Id = MainFormId;

std::optional<std::string> RegistryString(HKEY Root, const std::string& Key, const std::string& Name)
{
    // The buffer is zeroed and Size kept one byte short, so the last byte always stays zero; a
    // longer value fails the call and gives nothing.
    char Value[1024] = {};
    DWORD Size = sizeof Value - 1;
    // An empty Name reads the key's default value; RRF_RT_REG_SZ makes a value of any other type
    // fail, so it too gives nothing.
    if (RegGetValueA(Root, Key.c_str(), Name.empty() ? nullptr : Name.c_str(), RRF_RT_REG_SZ, nullptr, Value,
                     &Size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(Value);
}

std::string DefaultDirectory()
{
    auto ProgramFiles =
        RegistryString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir");
    // Without the value the usual folder is assumed, so "C:\\Program Files" becomes "C:\\Program
    // Files\\Lexovant".
    return ProgramFiles.value_or("C:\\Program Files") + "\\Lexovant";
}

void WelcomeToDirectoryPage(HWND Main)
{
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::WelcomePanel)); }, 10000));
    ASSERT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::LicencePanel)); }, 10000));
    // Next becomes usable only once the licence is agreed, hence the wait before clicking it.
    ASSERT_TRUE(Click(Control(Main, Id::AgreeRadio)));
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(Control(Main, Id::NextButton)); }, 5000));
    ASSERT_TRUE(Click(Control(Main, Id::NextButton)));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Control(Main, Id::InstallDirPanel)); }, 10000));
}

TSetupRun::TSetupRun(const std::string& SetupExe, const std::string& WorkDir, const std::string& Arguments)
    : Setup(SetupExe, Arguments, WorkDir)
{
    // Main stays null when no window appears in time; ToDirectoryPage asserts on it.
    Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
}

TSetupRun::TSetupRun(const TInstallMedium& Medium, const std::string& WorkDir, const std::string& Arguments)
    : TSetupRun(Medium.SetupExe(), WorkDir.empty() ? Medium.Dir() : WorkDir, Arguments)
{
    // Only this constructor sets Packs, so a run started from a bare path accepts any language
    // list.
    Packs = {"English", "Nederlands"};
}

bool TSetupRun::Shows(int Panel, int Milliseconds) const
{
    return WaitUntil([&] { return IsShown(Item(Panel)); }, Milliseconds);
}

bool TSetupRun::Answers() const
{
    DWORD_PTR Result;
    // WM_NULL does nothing; SMTO_ABORTIFHUNG and the 5-second limit make the call return 0 when
    // the wizard's thread is hung or too slow to take it.
    return SendMessageTimeoutA(Main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &Result) != 0;
}

void TSetupRun::ToDirectoryPage()
{
    ASSERT_NE(Main, nullptr);
    HWND Box = Item(Id::LanguageBox);
    // Two packs or more wait on the language page; one is applied at once.
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(Id::WelcomePanel)) || !ListEntries(Box).empty(); }, 10000));
    if (!IsShown(Item(Id::WelcomePanel))) {
        if (!Packs.empty()) {
            // The list fills in over time: this waits for enough entries, then requires the same
            // names in the same order.
            ASSERT_TRUE(WaitUntil([&] { return ListEntries(Box).size() >= Packs.size(); }, 10000));
            ASSERT_EQ(ListEntries(Box), Packs);
        }
        RECT Entry{};
        // The click goes to the first entry: 20 pixels in and halfway down its rectangle, so an
        // entry from 0 to 16 is clicked at y = 8.
        SendMessageA(Box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&Entry));
        MouseDown(Box, 20, (Entry.top + Entry.bottom) / 2);
        MouseUp(Box, 20, (Entry.top + Entry.bottom) / 2);
    }
    WelcomeToDirectoryPage(Main);
}

std::string TSetupRun::ToConfirmation(const std::string& InstallDir)
{
    std::string Offered;
    // A failed ASSERT leaves only the lambda, so Offered still returns whatever was read before
    // the failure.
    [&] {
        ToDirectoryPage();
        // Read before anything is typed, so the returned text is the directory Setup offered, not
        // InstallDir.
        Offered = Text(Item(Id::InstallDirEdit));
        if (!InstallDir.empty())
            SetWindowTextA(Item(Id::InstallDirEdit), InstallDir.c_str());
        ASSERT_TRUE(Click(Item(Id::NextButton)));
        ASSERT_TRUE(Shows(Id::ProgFolderPanel));
        EXPECT_EQ(Text(Item(Id::ProgFolderEdit)), "Lexovant");
        ASSERT_TRUE(Click(Item(Id::NextButton)));
        ASSERT_TRUE(Shows(Id::ConfirmPanel));
    }();
    return Offered;
}

void TSetupRun::Install()
{
    ASSERT_TRUE(Click(Item(Id::NextButton)));
}

void TSetupRun::ExpectFinishedThenFinish()
{
    // The installation runs before this page, hence the long wait.
    ASSERT_TRUE(Shows(Id::FinishPanel, 60000)) << "the finished page";
    EXPECT_FALSE(IsShown(Item(Id::ConfirmPanel)));
    for (int Hidden : {Id::BackButton, Id::NextButton, Id::CancelButton})
        EXPECT_FALSE(IsShown(Item(Hidden))) << Hidden;
    EXPECT_TRUE(IsShown(Item(Id::FinishButton)));
    // Focus can move after the page shows, so it is polled.
    EXPECT_TRUE(WaitUntil([&] { return Focus(Main) == Item(Id::FinishButton); }, 3000));
    EXPECT_NE(Text(Item(Id::FinishedLabel)).find("Setup has installed Lexovant"), std::string::npos);
    ASSERT_TRUE(Click(Item(Id::FinishButton)));
    EXPECT_TRUE(Setup.WaitForExit(10000)) << "Finish ends Setup without a question";
    EXPECT_EQ(Setup.ExitCode(), 0u);
}

std::string TSetupRun::AnswerErrorBox()
{
    std::string Shown;
    [&] {
        // The error comes only after the installation has run for a while.
        auto Error = WaitForMessageBox(Setup.ProcessId(), 60000);
        ASSERT_TRUE(Error) << "an error box";
        EXPECT_EQ(Error->Caption, "Setup");
        EXPECT_FALSE(IsShown(Item(Id::FinishPanel)));
        Shown = Error->Text;
        ASSERT_TRUE(Answer(*Error, "OK"));
    }();
    return Shown;
}

void TSetupRun::AnswerOverwrite(const std::string& File, int Button)
{
    // The label must match exactly, CR LF included.
    const std::string Question = "The file \"" + File + "\" already exists.\r\nDo you want to replace it?";
    HWND Prompt = WaitForWindow(Setup.ProcessId(), "Replace file", 30000);
    ASSERT_NE(Prompt, nullptr) << "the overwrite prompt for " << File;
    HWND Label = Control(Prompt, OverwriteFormId::OverwriteLabel);
    // The window can be found before it is shown or retitled for this file, so both are polled.
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Prompt) && Text(Label) == Question; }, 30000))
        << "the prompt for " << File << " shows: " << Text(Label);
    ASSERT_TRUE(Click(Control(Prompt, Button)));
    // Either closes or moves to the next file's text; another prompt can follow at once in the
    // same window.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Prompt) || Text(Label) != Question; }, 10000));
}
