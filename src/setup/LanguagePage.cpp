// The language page: the packs beside the installer, the list's pointer
// highlight and clicks, and SetLanguage, which puts a pack's texts on every
// window.
#include "ErrorBox.h"
#include "ExitCodes.h"
#include "Main.h"
#include "Placeholder.h"
#include "Product.h"
#include "RunObserver.h"
#include "SetupForms.h"
#include "SetupPars.h"
#include "StartChoices.h"
#include "Unit_LanguagePack.h"

#include <windows.h>

#include <memory>

// Fills LanguageBox from FindLanguagePackNames, then chooses one of four outcomes. With no pack,
// Setup ends with ExitCouldNotStart and no exit question. A preset language, which RunWizard keeps
// only for /LANG, is applied at once. A single pack is applied without asking. With two or more
// packs the list stays for the user to pick from.
void TMainForm::FindLanguagePacks()
{
    for (const std::string& Name : FindLanguagePackNames())
        LanguageBox.Add(Name);
    if (LanguageBox.Count() == 0) {
        ShowErrorBox("Could not find a language pack.");
        SetupPars.ExitCode = ExitCouldNotStart;
        SetupPars.CloseWithoutAsking = true;
        Close();
    } else if (!PresetLanguage.empty()) {
        SetLanguage(PresetLanguage);
    } else if (LanguageBox.Count() == 1) {
        SetLanguage(LanguageBox.Item(0));
    }
}

// Hovering selects the item under the pointer and shows the hand cursor. Off the items, the
// selection is cleared and the arrow cursor returns.
void TMainForm::LanguageBoxMouseMove(int X, int Y)
{
    int Index = LanguageBox.ItemAt(POINT{X, Y});
    if (Index < 0) {
        LanguageBox.SetSelected(-1, false);
        LanguageBox.SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    // The item is already selected, so further move messages within it change nothing.
    if (LanguageBox.Selected(Index))
        return;
    // Clears every selection before marking this one, so the hovered item is the only one
    // selected.
    LanguageBox.SetSelected(-1, false);
    LanguageBox.SetSelected(Index, true);
    LanguageBox.SetCursor(LoadCursor(nullptr, IDC_HAND));
}

void TMainForm::LanguageBoxMouseDown(int X, int Y)
{
    // Kept for LanguageBoxMouseUp, which chooses a language only when the release is at this exact
    // point.
    MouseDownPos = POINT{X, Y};
}

void TMainForm::LanguageBoxMouseUp(int X, int Y)
{
    // A release where the press was, not one pixel away.
    if (X == MouseDownPos.x && Y == MouseDownPos.y)
        ChooseSelectedLanguage();
}

// Enter chooses whatever item hovering or the keyboard left selected.
void TMainForm::LanguageBoxKeyPress(char& Key)
{
    if (Key == '\r')
        ChooseSelectedLanguage();
}

// Takes the first selected item. With none selected, nothing happens.
void TMainForm::ChooseSelectedLanguage()
{
    for (int Index = 0; Index < LanguageBox.Count(); ++Index)
        if (LanguageBox.Selected(Index)) {
            SetLanguage(LanguageBox.Item(Index));
            return;
        }
}

// If Load fails, only the error box shows: SetupPars.LanguageName, the texts and the page stay as
// they were.
void TMainForm::SetLanguage(const std::string& Name)
{
    LanguagePack = std::make_unique<TLanguagePack>();
    if (!LanguagePack->Load(Name)) {
        ShowErrorBox("Language pack could not be read.");
        return;
    }
    SetupPars.LanguageName = Name;
    Report(RunLog, "Language " + Name);
    ApplyLanguageTexts();
    // Once a language is chosen, closing the window asks the exit question again. FormCreate and
    // the no-pack case set this flag to true.
    SetupPars.CloseWithoutAsking = false;
    EnterPage(0);
}

// Puts the pack's texts on the wizard's own controls, with %v% in the welcome text replaced by
// ProductVersion. ApplyDialogTexts then does the same for the three dialogs, making them first if
// the timer has not yet done so.
void TMainForm::ApplyLanguageTexts()
{
    const TLanguagePack& Pack = *LanguagePack;
    BackButton.SetText(Pack.BackButtonText);
    NextButton.SetText(Pack.NextButtonText);
    CancelButton.SetText(Pack.CancelButtonText);
    FinishButton.SetText(Pack.FinishButtonText);
    WelcomeLabel.SetText(ReplacePlaceholder(Pack.WelcomeText, "%v%", ProductVersion));
    BeforeLicenceLabel.SetText(Pack.BeforeLicenceText);
    LicenceMemo.SetText(Pack.LicenceText);
    AfterLicenceLabel.SetText(Pack.AfterLicenceText);
    AgreeRadio.SetText(Pack.AgreeText);
    DisagreeRadio.SetText(Pack.DisagreeText);
    SelectInstallDirLabel.SetText(Pack.SelectInstallDirText);
    InstallDirBox.SetText(Pack.InstallDirBoxText);
    BrowseButton.SetText(Pack.BrowseButtonText);
    ProgFolderLabel.SetText(Pack.ProgFolderText);
    ConfirmSettingsLabel.SetText(Pack.ConfirmSettingsText);
    FinishedLabel.SetText(Pack.FinishedText);

    ApplyDialogTexts(Pack);
}
