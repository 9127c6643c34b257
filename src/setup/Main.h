#pragma once
// The wizard window. Its handlers live in several files, one job each:
// Main.cpp (creation, showing, closing), WizardPages.cpp (the page table,
// Next and Back), LanguagePage.cpp (the language list and SetLanguage),
// FolderPages.cpp (Browse and the folder tree),
// InstallationRunPage.cpp (what Next on the confirmation page does).
#include "Form.h"
#include "ImageList.h"
#include "SetupOptions.h"

#include <string>

class TRunObserver;

class TMainForm : public TForm {
public:
    TMainForm();

    TPicture& SetupImage;
    TBevel& Bevel;
    TButton &BackButton, &NextButton, &CancelButton, &FinishButton;
    TLabel &LanguageLabel, &WelcomeLabel, &BeforeLicenceLabel, &AfterLicenceLabel, &SelectInstallDirLabel,
        &ProgFolderLabel, &ConfirmSettingsLabel, &FinishedLabel;
    TListBox& LanguageBox;
    TMemo &LicenceMemo, &ConfirmMemo;
    TRadioButton &AgreeRadio, &DisagreeRadio;
    TGroupBox& InstallDirBox;
    TEdit &InstallDirEdit, &ProgFolderEdit;
    TButton& BrowseButton;
    TTreeView& ProgFoldersTree;

    // What the command line asks of the wizard: how its questions are
    // answered, the log of the run (or nullptr), and the language to apply
    // at once (or "").
    void TakeCommandLine(const TSetupOptions& Options, TRunObserver* Log, const std::string& Language);

protected:
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;
    LRESULT WindowProc(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    void FormCreate();
    void CancelButtonClick();
    void FinishButtonClick();

    // WizardPages.cpp
    struct TPageRow;
    static constexpr int PageCount = 6;
    static const TPageRow Pages[PageCount];
    // Next: the page's leaving check, then the next page; Back: the page
    // before.
    void NextButtonClick();
    void BackButtonClick();
    void AgreeRadioClick();
    void DisagreeRadioClick();
    // Shows page Page as the page table says: fills it in, then its panel,
    // Back, Next, Cancel or Finish, and the focus.
    void EnterPage(int Page);
    // What entering a page fills in.
    void ClearLicenceChoice();
    void ShowInstallDir();
    void ShowProgFolder();
    void FillConfirmMemo();
    // What Next checks and keeps before a page is left.
    bool LeaveLicencePage();
    bool LeaveInstallDirPage();
    bool LeaveProgFolderPage();
    bool LeaveConfirmPage();
    // DirErrorText, then the focus in the page's edit.
    void RefuseFolder(TEdit& Edit);
    // InstallationRunPage.cpp: the run started by Next on the
    // confirmation page, and what its end leads to.
    void RunInstallation();

    // LanguagePage.cpp
    void FindLanguagePacks();
    void LanguageBoxMouseMove(int X, int Y);
    void LanguageBoxMouseDown(int X, int Y);
    void LanguageBoxMouseUp(int X, int Y);
    void LanguageBoxKeyPress(char& Key);
    void ChooseSelectedLanguage();
    void SetLanguage(const std::string& Name);
    void ApplyLanguageTexts();

    // FolderPages.cpp
    void BrowseButtonClick();
    std::string BrowseForFolder();
    void FillProgFoldersTree();
    void AddSubFolders(HTREEITEM Node, const std::string& Path);
    void ProgFoldersTreeChange(HTREEITEM Node);

    // Closed and open folder, for ProgFoldersTree.
    TOwnedImageList ImageList;
    bool ShownBefore = false;
    TSetupOptions Options;
    TRunObserver* RunLog = nullptr;
    std::string PresetLanguage;
    // Where a mouse button was last pressed on LanguageBox.
    POINT MouseDownPos{};
};

extern TMainForm* MainForm;
