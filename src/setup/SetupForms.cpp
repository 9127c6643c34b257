/*
 * Creates the installer's forms through Application.CreateForm: either the wizard alone, or the
 * dialogs without it. The remaining forms are made on demand. A null ExitForm marks that the
 * dialogs do not exist yet, so the first caller of CompleteSetupForms makes them all.
 */
#include "SetupForms.h"

#include "Application.h"
#include "Main.h"
#include "Unit_ExitForm.h"
#include "Unit_ExtractForm.h"
#include "Unit_FullScreenForm.h"
#include "Unit_OverwriteForm.h"

namespace {

void CreateForms(bool Background)
{
    ExitForm = Application.CreateForm<TExitForm>();
    // Only the Dialogs set goes without the full-screen background.
    if (Background)
        FullScreenForm = Application.CreateForm<TFullScreenForm>();
    ExtractForm = Application.CreateForm<TExtractForm>();
    OverwriteForm = Application.CreateForm<TOverwriteForm>();
}

}  // namespace

void CreateSetupForms(TSetupForms Which)
{
    switch (Which) {
    case TSetupForms::Wizard: MainForm = Application.CreateForm<TMainForm>(); break;
    case TSetupForms::Silent: CreateForms(true); break;
    case TSetupForms::Dialogs: CreateForms(false); break;
    }
}

void CompleteSetupForms()
{
    // ExitForm stands for all four forms, since CreateForms makes them together.
    if (!ExitForm)
        CreateForms(true);
}

void ApplyDialogTexts(const TLanguagePack& Pack)
{
    CompleteSetupForms();
    ExitForm->ApplyTexts(Pack);
    ExtractForm->ApplyTexts(Pack);
    OverwriteForm->ApplyTexts(Pack);
}
