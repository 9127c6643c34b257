#pragma once
// The installation run: what Next on the confirmation page starts. It
// removes a previous installation, writes the new log while the product is
// extracted, copies the language packs, makes the shortcuts and writes the
// settings. It asks its questions, extracts and reports its steps through
// what it is given, so that a run without the wizard can give other answers
// and another way to extract; it says how it ended and leaves the windows
// to its caller.
#include "RunObserver.h"

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

class ExtractQuestions;
struct TExtractJob;
struct TExtractResult;
struct TSetupPars;

struct TRunTools {
    // The overwrite prompts, the exit confirmation and the volume prompt.
    ExtractQuestions& Questions;
    // Extracts the product as Job says, e.g. through the progress dialog.
    std::function<TExtractResult(const TExtractJob&)> Extract;
    // The window that shell questions belong to; nullptr for none.
    HWND Owner = nullptr;
    TRunObserver* Observer = nullptr;
};

enum class TRunEnd {
    Finished,   // installed: the finished page follows
    Cancelled,  // the user gave up during the extraction
    Failed,     // a step failed with Error
};

struct TRunOutcome {
    TRunEnd End = TRunEnd::Failed;
    std::string Error;
    // The error was shown to the user already (by the progress dialog),
    // and what was extracted stays.
    bool Shown = false;
};

// Installs as Pars says: the directory, the program folder, the language,
// and the previous installation to remove first (tried once only: the
// removal clears PrevInstallFound). Packs are the names of the language
// packs beside Setup.exe, without ".lng".
TRunOutcome InstallProduct(TSetupPars& Pars, const std::vector<std::string>& Packs, const TRunTools& Tools);
