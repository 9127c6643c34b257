#pragma once
// The installer's forms, made in the one order they rely on: the wizard
// first (it becomes the application's main form, and its FormCreate runs
// before any other form exists), then the exit confirmation, the
// full-screen background, the progress dialog and the overwrite prompt.

enum class TSetupForms {
    Wizard,   // the wizard; the other four follow with CompleteSetupForms
    Silent,   // all but the wizard: an installation without pages
    Dialogs,  // the exit confirmation, the progress dialog and the overwrite prompt alone
};

class TLanguagePack;

void CreateSetupForms(TSetupForms Which);
// Makes the four forms after the wizard, once. The wizard's first page needs
// none of them: they are made when it has been painted, or before, as soon as
// something asks for them.
void CompleteSetupForms();

// Puts Pack's texts on the three dialogs, making them first if need be.
void ApplyDialogTexts(const TLanguagePack& Pack);
