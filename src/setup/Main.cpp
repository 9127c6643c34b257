/*
 * Builds the wizard window from its layout, binding each control reference by id and each event to
 * a TMainForm handler, and handles showing and closing. Creation reads the previous installation
 * into SetupPars. TakeCommandLine must come before the window is shown, because the first FormShow
 * applies the preset language while it lists the packs. That first show also sets a zero-delay
 * timer, and WindowProc catches it to make the other forms and cover the screen once the first
 * page is up. Closing asks the exit confirmation unless SetupPars.CloseWithoutAsking is set.
 */
#include "Main.h"

#include "MainForm.layout.h"
#include "Resources.h"
#include "SetupForms.h"
#include "SetupPars.h"
#include "StartState.h"
#include "Unit_ExitForm.h"
#include "Unit_FullScreenForm.h"

#include <utility>

// Set by CreateSetupForms when the wizard is made; null until then.
TMainForm* MainForm = nullptr;

namespace Id = MainFormId;

TMainForm::TMainForm()
    : TForm(MainFormLayout::Form),
      SetupImage(Find<TPicture>(Id::SetupImage)),
      Bevel(Find<TBevel>(Id::Bevel)),
      BackButton(Find<TButton>(Id::BackButton)),
      NextButton(Find<TButton>(Id::NextButton)),
      CancelButton(Find<TButton>(Id::CancelButton)),
      FinishButton(Find<TButton>(Id::FinishButton)),
      LanguageLabel(Find<TLabel>(Id::LanguageLabel)),
      WelcomeLabel(Find<TLabel>(Id::WelcomeLabel)),
      BeforeLicenceLabel(Find<TLabel>(Id::BeforeLicenceLabel)),
      AfterLicenceLabel(Find<TLabel>(Id::AfterLicenceLabel)),
      SelectInstallDirLabel(Find<TLabel>(Id::SelectInstallDirLabel)),
      ProgFolderLabel(Find<TLabel>(Id::ProgFolderLabel)),
      ConfirmSettingsLabel(Find<TLabel>(Id::ConfirmSettingsLabel)),
      FinishedLabel(Find<TLabel>(Id::FinishedLabel)),
      LanguageBox(Find<TListBox>(Id::LanguageBox)),
      LicenceMemo(Find<TMemo>(Id::LicenceMemo)),
      ConfirmMemo(Find<TMemo>(Id::ConfirmMemo)),
      AgreeRadio(Find<TRadioButton>(Id::AgreeRadio)),
      DisagreeRadio(Find<TRadioButton>(Id::DisagreeRadio)),
      InstallDirBox(Find<TGroupBox>(Id::InstallDirBox)),
      InstallDirEdit(Find<TEdit>(Id::InstallDirEdit)),
      ProgFolderEdit(Find<TEdit>(Id::ProgFolderEdit)),
      BrowseButton(Find<TButton>(Id::BrowseButton)),
      ProgFoldersTree(Find<TTreeView>(Id::ProgFoldersTree))
{
    // The banner comes from the program's resources as JPEG bytes.
    TResourceBytes Banner = ProgramResource("BANNER");
    SetupImage.SetJpeg(Banner.Data, Banner.Size);
    CancelButton.OnClick = [this] { CancelButtonClick(); };
    FinishButton.OnClick = [this] { FinishButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    BackButton.OnClick = [this] { BackButtonClick(); };
    AgreeRadio.OnClick = [this] { AgreeRadioClick(); };
    DisagreeRadio.OnClick = [this] { DisagreeRadioClick(); };
    BrowseButton.OnClick = [this] { BrowseButtonClick(); };
    ProgFoldersTree.OnChange = [this](HTREEITEM Node) { ProgFoldersTreeChange(Node); };
    LanguageBox.OnMouseMove = [this](WPARAM, int X, int Y) { LanguageBoxMouseMove(X, Y); };
    LanguageBox.OnMouseDown = [this](TListBox::TMouseButton, WPARAM, int X, int Y) { LanguageBoxMouseDown(X, Y); };
    LanguageBox.OnMouseUp = [this](TListBox::TMouseButton, WPARAM, int X, int Y) { LanguageBoxMouseUp(X, Y); };
    LanguageBox.OnKeyPress = [this](char& Key) { LanguageBoxKeyPress(Key); };
    // Runs last, once every control reference and handler is in place.
    FormCreate();
}

void TMainForm::FormCreate()
{
    // Starts on page 0, with InstallDir and ProgFolder taken from a previous installation or the
    // defaults. The flag set next lets the window close without the exit question before any
    // language is chosen.
    FindPreviousInstallation(SetupPars);
    SetupPars.CloseWithoutAsking = true;
    SetCaption("Lexovant Setup");
    LanguageLabel.SetText("&Select a language:");
    // These texts are fixed in the code because no pack is loaded yet on the language page.
    // SetLanguage later replaces the Stop caption with the pack's text.
    CancelButton.SetText("Stop");
}

// Must be called before the window is shown, since FormShow reads PresetLanguage through
// FindLanguagePacks.
void TMainForm::TakeCommandLine(const TSetupOptions& Options, TRunObserver* Log, const std::string& Language)
{
    this->Options = Options;
    RunLog = Log;
    PresetLanguage = Language;
}

namespace {

// Fires once the first page is painted: a timer's message comes only when no
// window of the thread has anything left to paint.
constexpr UINT_PTR FirstPagePainted = 1;

}  // namespace

void TMainForm::FormShow()
{
    // std::exchange returns the old flag and sets it to true, so only the first show lists the
    // packs and starts the timer.
    if (std::exchange(ShownBefore, true))
        return;
    FindLanguagePacks();
    SetTimer(Handle(), FirstPagePainted, 0, nullptr);
}

LRESULT TMainForm::WindowProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_TIMER && WParam == FirstPagePainted) {
        // The other pages, the background and the dialogs, which the first
        // page does without.
        KillTimer(Handle(), FirstPagePainted);
        MakeWaitingControls();
        CompleteSetupForms();
        FullScreenForm->CoverScreen(Handle());
        return 0;
    }
    return TForm::WindowProc(Message, WParam, LParam);
}

void TMainForm::FormCloseQuery(bool& CanClose)
{
    if (SetupPars.CloseWithoutAsking) {
        CanClose = true;
        return;
    }
    // The exit question needs ExitForm, which may not exist yet if the window closes before the
    // timer has fired.
    CompleteSetupForms();
    // Only an Exit answer lets the window close; any other answer keeps the wizard open.
    CanClose = ExitConfirmation() == ExitAnswer;
}

void TMainForm::CancelButtonClick()
{
    // Close goes through FormCloseQuery, so this button asks the exit question unless
    // CloseWithoutAsking is set.
    Close();
}

void TMainForm::FinishButtonClick()
{
    Close();
}
