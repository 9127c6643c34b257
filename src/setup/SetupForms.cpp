#include "SetupForms.h"

#include "Application.h"
#include "Main.h"
#include "Unit_ExitForm.h"
#include "Unit_ExtractForm.h"
#include "Unit_FullScreenForm.h"
#include "Unit_OverwriteForm.h"

void CreateSetupForms(TSetupForms Which)
{
    if (Which == TSetupForms::Wizard)
        MainForm = Application.CreateForm<TMainForm>();
    ExitForm = Application.CreateForm<TExitForm>();
    if (Which != TSetupForms::Dialogs)
        FullScreenForm = Application.CreateForm<TFullScreenForm>();
    ExtractForm = Application.CreateForm<TExtractForm>();
    OverwriteForm = Application.CreateForm<TOverwriteForm>();
}

void ApplyDialogTexts(const TLanguagePack& Pack)
{
    ExitForm->ApplyTexts(Pack);
    ExtractForm->ApplyTexts(Pack);
    OverwriteForm->ApplyTexts(Pack);
}
