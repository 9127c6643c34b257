// The program entry of the uninstaller.
#include "ComApartment.h"
#include "DllSearch.h"
#include "UninstallLog.h"
#include "UninstallOptions.h"
#include "UninstallProgram.h"
#include "UninstallRun.h"

#include <windows.h>

#include <exception>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Before anything can load a DLL that is not a KnownDLL: the copy runs
    // from the temporary folder, where anyone may have put one.
    RestrictDllSearch();
    TComApartment Com;
    TUninstallOptions Options;
    try {
        Options = ParseUninstallOptions(GetCommandLineA());
    } catch (const std::exception& Error) {
        MessageBoxA(nullptr,
                    (std::string(Error.what()) + ".\r\n\r\nUsage: Uninst.exe [/SILENT | /VERYSILENT] "
                                                 "[/LOG=\"file\"]")
                        .c_str(),
                    "Uninstall Lexovant", MB_OK | MB_ICONSTOP);
        return UninstallCouldNotStart;
    }
    const bool Copy = !Options.Handover.empty();
    try {
        TUninstallLog Log(Options.LogPath);
        return Copy ? RunCopy(Options, Log) : RunOriginal(Options, Log);
    } catch (const std::exception& Error) {
        if (Options.ShowsBoxes())
            MessageBoxA(nullptr, Error.what(), "Uninstall Lexovant", MB_OK | MB_ICONSTOP);
        return Copy ? UninstallIncomplete : UninstallCouldNotStart;
    }
}
