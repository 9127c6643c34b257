#include "SetupRun.h"

#include "InstallMedium.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Driver;
namespace Id = MainFormId;

std::string DefaultDirectory()
{
    char Value[1024] = {};
    DWORD Size = sizeof Value - 1;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                     RRF_RT_REG_SZ, nullptr, Value, &Size) != ERROR_SUCCESS)
        return "C:\\Program Files\\Lexovant";
    return std::string(Value) + "\\Lexovant";
}

TSetupRun::TSetupRun(const TInstallMedium& Medium, const std::string& WorkDir)
    : Setup(Medium.SetupExe(), {}, WorkDir.empty() ? Medium.Dir() : WorkDir)
{
    Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup");
}

bool TSetupRun::Shows(int Panel, int Milliseconds) const
{
    return WaitUntil([&] { return IsShown(Item(Panel)); }, Milliseconds);
}

void TSetupRun::Install()
{
    ASSERT_NE(Main, nullptr);
    HWND Box = Item(Id::LanguageBox);
    RECT Entry{};
    SendMessageA(Box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&Entry));
    MouseDown(Box, 20, (Entry.top + Entry.bottom) / 2);
    MouseUp(Box, 20, (Entry.top + Entry.bottom) / 2);
    ASSERT_TRUE(Shows(Id::WelcomePanel, 10000));
    ASSERT_TRUE(Click(Item(Id::NextButton)));
    ASSERT_TRUE(Shows(Id::LicencePanel, 10000));
    ASSERT_TRUE(Click(Item(Id::AgreeRadio)));
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(Item(Id::NextButton)); }, 5000));
    for (int Panel : {Id::InstallDirPanel, Id::ProgFolderPanel, Id::ConfirmPanel}) {
        ASSERT_TRUE(Click(Item(Id::NextButton)));
        ASSERT_TRUE(Shows(Panel, 10000)) << Panel;
    }
    ASSERT_TRUE(Click(Item(Id::NextButton)));
}

void TSetupRun::Finish()
{
    ASSERT_TRUE(Shows(Id::FinishPanel, 120000)) << "the finished page";
    ASSERT_TRUE(Click(Item(Id::FinishButton)));
    ASSERT_TRUE(Setup.WaitForExit(30000));
    EXPECT_EQ(Setup.ExitCode(), 0u);
}
