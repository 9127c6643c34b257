// The page machine: the page table, and what Next and Back do on each page.
#include "ControlIds.h"
#include "DirectoryPath.h"
#include "Error.h"
#include "ErrorBox.h"
#include "FindFile.h"
#include "FolderCheck.h"
#include "FolderPaths.h"
#include "Main.h"
#include "SetupPars.h"
#include "ShellFolders.h"
#include "Unit_LanguagePack.h"
#include "Unit_Paths.h"

#include <windows.h>

#include <optional>
#include <string>

namespace Id = MainFormId;

// What one page shows: its panel (every other one is hidden), Back and Next,
// whether Finish stands where Cancel stands, where the focus goes, what
// entering it fills in (the same from Next and from Back), and what Next
// checks and keeps before the page is left (false: the page stays).
struct TMainForm::TPageRow {
    int Panel;
    bool BackVisible, BackEnabled;
    bool NextVisible, NextEnabled;
    bool Finished;
    int Focus;
    void (TMainForm::*Enter)();
    bool (TMainForm::*Leave)();
};

const TMainForm::TPageRow TMainForm::Pages[PageCount] = {
    // panel                Back         Next         finished  focus              enter                         leave
    {Id::WelcomePanel,      true, false, true, true,  false, Id::NextButton,   nullptr,                      nullptr},
    {Id::LicencePanel,      true, true,  true, false, false, Id::LicenceMemo,  &TMainForm::ClearLicenceChoice, &TMainForm::LeaveLicencePage},
    {Id::InstallDirPanel,   true, true,  true, true,  false, Id::NextButton,   &TMainForm::ShowInstallDir,   &TMainForm::LeaveInstallDirPage},
    {Id::ProgFolderPanel,   true, true,  true, true,  false, Id::NextButton,   &TMainForm::ShowProgFolder,   &TMainForm::LeaveProgFolderPage},
    {Id::ConfirmPanel,      true, true,  true, true,  false, Id::NextButton,   &TMainForm::FillConfirmMemo,  &TMainForm::LeaveConfirmPage},
    {Id::FinishPanel,       false, false, false, false, true, Id::FinishButton, nullptr,                      nullptr},
};

void TMainForm::EnterPage(int Page)
{
    if (Page < 0 || Page >= PageCount)
        throw TError("No wizard page " + std::to_string(Page));
    const TPageRow& Row = Pages[Page];
    if (Row.Enter)
        (this->*Row.Enter)();
    SetupPars.Page = static_cast<std::uint8_t>(Page);
    Find<TPanel>(Id::LanguagePanel).SetVisible(false);
    for (const TPageRow& Each : Pages)
        if (Each.Panel != Row.Panel)
            Find<TPanel>(Each.Panel).SetVisible(false);
    BackButton.SetEnabled(Row.BackEnabled);
    BackButton.SetVisible(Row.BackVisible);
    NextButton.SetEnabled(Row.NextEnabled);
    NextButton.SetVisible(Row.NextVisible);
    CancelButton.SetVisible(!Row.Finished);
    FinishButton.SetVisible(Row.Finished);
    Find<TPanel>(Row.Panel).SetVisible(true);
    Find<TControl>(Row.Focus).SetFocus();
}

void TMainForm::NextButtonClick()
{
    // Not from the finished page, which has no Next.
    const int Page = SetupPars.Page;
    const TPageRow& Row = Pages[Page];
    if (Row.NextVisible && (!Row.Leave || (this->*Row.Leave)()))
        EnterPage(Page + 1);
}

void TMainForm::BackButtonClick()
{
    // Only where the table enables Back: never from the first or the finished page.
    if (Pages[SetupPars.Page].BackEnabled)
        EnterPage(SetupPars.Page - 1);
}

void TMainForm::ClearLicenceChoice()
{
    AgreeRadio.SetChecked(false);
    DisagreeRadio.SetChecked(false);
}

void TMainForm::ShowInstallDir()
{
    InstallDirEdit.SetText(SetupPars.InstallDir);
}

void TMainForm::ShowProgFolder()
{
    FillProgFoldersTree();
    ProgFolderEdit.SetText(SetupPars.ProgFolder);
}

bool TMainForm::LeaveLicencePage()
{
    if (AgreeRadio.Checked())
        return true;
    Close();  // the disagree choice; resuming leaves the page as it is
    return false;
}

bool TMainForm::LeaveInstallDirPage()
{
    std::optional<std::string> Dir = CheckedInstallDir(InstallDirEdit.Text());
    if (!Dir) {
        RefuseFolder(InstallDirEdit);
        return false;
    }
    SetupPars.InstallDir = *Dir;
    return true;
}

bool TMainForm::LeaveProgFolderPage()
{
    std::optional<std::string> Folder = CheckedProgFolder(ProgFolderEdit.Text(), Handle());
    if (!Folder) {
        RefuseFolder(ProgFolderEdit);
        return false;
    }
    SetupPars.ProgFolder = *Folder;
    return true;
}

bool TMainForm::LeaveConfirmPage()
{
    RunInstallation();  // enters the finished page itself when it succeeds
    return false;
}

void TMainForm::AgreeRadioClick()
{
    NextButton.SetEnabled(true);
}

void TMainForm::DisagreeRadioClick()
{
    NextButton.SetEnabled(true);
}

void TMainForm::RefuseFolder(TEdit& Edit)
{
    ShowErrorBox(LanguagePack->DirErrorText);
    Edit.SetFocus();
}

void TMainForm::FillConfirmMemo()
{
    std::string ProgramsName;
    if (FindFile Programs(GetProgramsFolder(Handle())); Programs.Found())
        ProgramsName = Programs.Data().cFileName;
    std::string Text;
    const auto Lines = ConfirmationLines(LanguagePack->ConfirmInstallDirText, SetupPars.InstallDir,
                                         LanguagePack->ConfirmProgFolderText, ProgramsName, SetupPars.ProgFolder);
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Text += (I == 0 ? "" : "\r\n") + Lines[I];
    ConfirmMemo.SetText(Text);
}
