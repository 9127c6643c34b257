// The program entry of the installer.
#include "Application.h"
#include "ComApartment.h"
#include "DllSearch.h"
#include "ErrorBox.h"
#include "SetupForms.h"

#include <exception>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Before anything can load a DLL that is not a KnownDLL.
    RestrictDllSearch();
    // The shell-link objects of the shortcuts need COM on this thread.
    TComApartment Com;
    try {
        Application.Initialize();
        Application.Title = "Setup";
        CreateSetupForms(TSetupForms::Wizard);
        Application.Run();
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
        return 1;
    }
    return 0;
}
