#pragma once
// Setup's own command line: how much of it shows, and the answers that an
// unattended installation gives in place of the wizard's pages.
#include <optional>
#include <string>
#include <string_view>

enum class TSetupMode {
    Wizard,      // the pages, as a user installs
    Silent,      // no pages: the background and the progress dialog only
    VerySilent,  // no window at all
};

struct TSetupOptions {
    TSetupMode Mode = TSetupMode::Wizard;
    // Questions take their default answer and error boxes are only logged.
    bool SuppressMsgBoxes = false;
    // The usage was asked for: shown, and nothing else done.
    bool Help = false;
    std::optional<std::string> Dir, Group, Language, LogFile;
};

// Throws TUsageError for an argument Setup does not take. /VERYSILENT wins
// over /SILENT.
TSetupOptions ParseSetupOptions(std::string_view CommandLine);

// What /? shows: every option, one to a line.
extern const char* const SetupUsageText;
