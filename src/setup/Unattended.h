#pragma once
// An installation without the wizard's pages (/SILENT, /VERYSILENT): the
// choices come from the command line and the defaults, the questions are
// answered as TSetupQuestions says, and the run is the wizard's own
// (InstallProduct).
#include "SetupOptions.h"

class TRunObserver;

// Returns Setup's exit code (ExitCodes.h). Log may be nullptr.
int InstallUnattended(const TSetupOptions& Options, TRunObserver* Log);
