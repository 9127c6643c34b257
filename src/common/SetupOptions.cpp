/*
 * Parses Setup's command line against a fixed table of the options it takes, then copies the
 * result into TSetupOptions. Plain switches become the mode or booleans, and value options become
 * optional strings that stay empty when not given. The usage text shown for /? is kept here too.
 */
#include "SetupOptions.h"

#include "CommandLine.h"

#include <array>

namespace {

// The second field is true for exactly the four options that the usage text shows with a value:
// DIR, GROUP, LANG and LOG.
constexpr std::array<TKnownOption, 9> SetupKnownOptions{{
    {"SILENT", false},
    {"VERYSILENT", false},
    {"SUPPRESSMSGBOXES", false},
    {"DIR", true},
    {"GROUP", true},
    {"LANG", true},
    {"LOG", true},
    {"?", false},
    {"HELP", false},
}};

// The value is copied out because Options is local to ParseSetupOptions and its pointer would not
// outlive it; an option that was not given yields nullopt.
std::optional<std::string> ValueOf(const TOptions& Options, std::string_view Name)
{
    const std::string* Value = Options.Value(Name);
    return Value ? std::optional<std::string>(*Value) : std::nullopt;
}

}  // namespace

const char* const SetupUsageText =
    "Setup [/SILENT | /VERYSILENT] [/SUPPRESSMSGBOXES] [/DIR=\"folder\"] [/GROUP=\"folder\"]\r\n"
    "      [/LANG=language] [/LOG=\"file\"] [/?]\r\n"
    "\r\n"
    "/SILENT            no wizard pages: only the background and the progress dialog\r\n"
    "/VERYSILENT        no window at all\r\n"
    "/SUPPRESSMSGBOXES  questions take their default answer; errors go to the log only\r\n"
    "/DIR=\"folder\"      the installation directory\r\n"
    "/GROUP=\"folder\"    the Start-menu program folder, e.g. \"Lexovant\" or \"Tools\\Lexovant\"\r\n"
    "/LANG=language     the language pack's name without \".lng\", e.g. English\r\n"
    "/LOG=\"file\"        a log of what Setup does, line by line\r\n"
    "/?, /HELP          this text\r\n"
    "\r\n"
    "Exit codes: 0 installed; 1 Setup could not start; 2 the user left before the installation;\r\n"
    "3 the installation failed before the extraction; 4 it failed during or after the extraction;\r\n"
    "5 the user cancelled the extraction.";

TSetupOptions ParseSetupOptions(std::string_view CommandLine)
{
    const TOptions Options = ParseOptions(CommandLine, SetupKnownOptions);
    TSetupOptions Result;
    if (Options.Has("SILENT"))
        Result.Mode = TSetupMode::Silent;
    // Checked after SILENT, so when both are given VERYSILENT is the mode that stays.
    if (Options.Has("VERYSILENT"))
        Result.Mode = TSetupMode::VerySilent;
    Result.SuppressMsgBoxes = Options.Has("SUPPRESSMSGBOXES");
    // Either spelling asks for the usage text.
    Result.Help = Options.Has("?") || Options.Has("HELP");
    Result.Dir = ValueOf(Options, "DIR");
    Result.Group = ValueOf(Options, "GROUP");
    Result.Language = ValueOf(Options, "LANG");
    Result.LogFile = ValueOf(Options, "LOG");
    return Result;
}
