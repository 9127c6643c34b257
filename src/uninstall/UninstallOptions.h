#pragma once
// The uninstaller's command line.
#include <string>

struct TUninstallOptions {
    // The uninstaller has no progress window to show or hide: both ask
    // nothing and show nothing, and the exit code and the log tell.
    bool Silent = false;
    bool VerySilent = false;
    std::string LogPath;      // /LOG="file": the run's own log; none when empty
    std::string Handover;     // /HANDOVER=PROCESS,PIPE: this is the temporary copy
    std::string Original;     // /ORIGINAL="path": the copy's original

    // Whether the question, the summary and the messages are shown.
    bool ShowsBoxes() const { return !Silent && !VerySilent; }
    // The user's options again, for the copy's command line.
    std::string Arguments() const;
};

// The options of a command line as GetCommandLineA gives it (the program's
// name first). Raises TUsageError for an unknown option or a missing value.
TUninstallOptions ParseUninstallOptions(const std::string& CommandLine);
