#include "SetupForms.h"

#include "Application.h"
#include "Main.h"
#include "Unit_ExitForm.h"
#include "Unit_ExtractForm.h"
#include "Unit_FullScreenForm.h"
#include "Unit_OverwriteForm.h"

void CreateSetupForms(TSetupForms Which)
{
    const bool Wizard = Which == TSetupForms::Wizard;
    if (Wizard)
        MainForm = Application.CreateForm<TMainForm>();
    ExitForm = Application.CreateForm<TExitForm>();
    if (Wizard)
        FullScreenForm = Application.CreateForm<TFullScreenForm>();
    ExtractForm = Application.CreateForm<TExtractForm>();
    OverwriteForm = Application.CreateForm<TOverwriteForm>();
}
