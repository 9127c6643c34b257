// The program entry of the uninstaller: the command line, then the original
// run or, started by it, the temporary copy; the exit code says how it
// ended.
#include "CommandLine.h"
#include "Console.h"
#include "DllSearch.h"
#include "SelfCopy.h"
#include "UninstallOptions.h"
#include "UninstallProgram.h"
#include "UninstallRun.h"

#include <windows.h>

#include <exception>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int)
{
    // Before anything can load a DLL that is not a KnownDLL: the copy runs
    // from the temporary folder, where anyone may have put one.
    RestrictDllSearch();
    TUninstallOptions Options;
    try {
        Options = ParseUninstallOptions(CommandLine);
    } catch (const TUsageError& Error) {
        ShowUsage("Uninstall Lexovant", std::string(Error.what()) + "\r\n\r\n" + UninstallUsageText,
                  !AsksForNoBoxes(CommandLine));
        return UninstallCouldNotStart;
    }
    if (Options.Help) {
        ShowUsage("Uninstall Lexovant", UninstallUsageText, Options.ShowsErrors());
        return UninstallDone;
    }
    const bool Copy = !Options.Handover.empty();
    try {
        return Copy ? RunCopy(Options) : RunOriginal(Options);
    } catch (const std::exception& Error) {
        if (Options.ShowsErrors())
            MessageBoxA(nullptr, Error.what(), "Uninstall Lexovant", MB_OK | MB_ICONSTOP);
        if (!Copy)
            return UninstallCouldNotStart;
        // The original learns it from the broken pipe: 3.
        ScheduleOwnDeletion();
        return UninstallIncomplete;
    }
}
