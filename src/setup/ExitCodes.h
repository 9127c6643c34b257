#pragma once
// What Setup's exit code tells a deployment tool or script.
#include "InstallationRun.h"

enum TExitCode : int {
    ExitInstalled = 0,
    ExitCouldNotStart = 1,             // bad arguments, no usable language pack
    ExitUserLeft = 2,                  // Stop, or Exit Setup on a page, before the installation
    ExitFailedBeforeExtraction = 3,    // the medium, the removal, the directory or the log
    ExitFailedInExtraction = 4,        // a volume, the disk, a shortcut, the registry
    ExitCancelledExtraction = 5,       // Exit in the progress dialog, giving up at a prompt
};

inline TExitCode ExitCodeOf(TRunEnd End)
{
    switch (End) {
    case TRunEnd::Finished:
        return ExitInstalled;
    case TRunEnd::Cancelled:
        return ExitCancelledExtraction;
    case TRunEnd::FailedBeforeExtraction:
        return ExitFailedBeforeExtraction;
    case TRunEnd::Failed:
        break;
    }
    return ExitFailedInExtraction;
}
