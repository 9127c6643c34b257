#pragma once
// The installer's forms, made in the one order they rely on: the wizard
// first (it becomes the application's main form, and its FormCreate runs
// before any other form exists), then the exit confirmation, the
// full-screen background, the progress dialog and the overwrite prompt.

enum class TSetupForms {
    Wizard,   // all five, as Setup.exe makes them
    Silent,   // all but the wizard: an installation without pages
    Dialogs,  // the exit confirmation, the progress dialog and the overwrite prompt alone
};

class TLanguagePack;

void CreateSetupForms(TSetupForms Which);

// Puts Pack's texts on the three dialogs.
void ApplyDialogTexts(const TLanguagePack& Pack);
