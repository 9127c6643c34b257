#pragma once
// The uninstaller's command line.
#include <string>
#include <string_view>

struct TUninstallOptions {
    // As for Setup: /SILENT asks nothing and shows only what went wrong;
    // /VERYSILENT shows nothing; /SUPPRESSMSGBOXES keeps every box away.
    // The exit code and the log tell the rest.
    bool Silent = false;
    bool VerySilent = false;
    bool SuppressMsgBoxes = false;
    bool Help = false;     // /? or /HELP: the usage, and nothing else done
    std::string LogPath;   // /LOG="file": the run's own log; none when empty
    std::string Handover;  // /HANDOVER=PROCESS,PIPE: this is the temporary copy
    std::string Original;  // /ORIGINAL="path": the copy's original

    // Whether the question and the summary of a removal are shown.
    bool Asks() const { return !Silent && !VerySilent; }
    // Whether a box that says what went wrong is shown.
    bool ShowsErrors() const { return !VerySilent && !SuppressMsgBoxes; }
    // The user's options again, for the copy's command line.
    std::string Arguments() const;
};

// The options of a command line without the program's name. Raises
// TUsageError for an argument the uninstaller does not take.
TUninstallOptions ParseUninstallOptions(std::string_view CommandLine);

// What a wrong command line shows.
extern const char* const UninstallUsageText;
