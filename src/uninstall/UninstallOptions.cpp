/*
 * Converts between the uninstaller's command line and TUninstallOptions. Parsing checks each
 * argument against the table of known names, then copies the flags and values into fields.
 * Arguments writes the user's options back out, so the original run can hand them to its temporary
 * copy.
 */
#include "UninstallOptions.h"

#include "CommandLine.h"

#include <array>

namespace {

// The second field is true for exactly the three names read with ValueOf below, and false for the
// names only tested with Has.
constexpr std::array<TKnownOption, 8> UninstallKnownOptions{{
    {"SILENT", false},
    {"VERYSILENT", false},
    {"SUPPRESSMSGBOXES", false},
    {"LOG", true},
    {"?", false},
    {"HELP", false},
    // Between the original and its temporary copy only.
    {"HANDOVER", true},
    {"ORIGINAL", true},
}};

std::string ValueOf(const TOptions& Options, std::string_view Name)
{
    const std::string* Value = Options.Value(Name);
    return Value ? *Value : std::string();
}

}  // namespace

const char* const UninstallUsageText =
    "Uninst [/SILENT | /VERYSILENT] [/SUPPRESSMSGBOXES] [/LOG=\"file\"] [/?]\r\n"
    "\r\n"
    "/SILENT            no question and no summary; only what went wrong is shown\r\n"
    "/VERYSILENT        no window at all\r\n"
    "/SUPPRESSMSGBOXES  no message box either\r\n"
    "/LOG=\"file\"        a log of what the uninstaller does, line by line\r\n"
    "/?, /HELP          this text\r\n"
    "\r\n"
    "Exit codes: 0 removed; 1 could not start or no installation log; 2 the user declined;\r\n"
    "3 the removal failed part-way (the log tells what is left).";

std::string TUninstallOptions::Arguments() const
{
    std::string Text;
    if (Silent)
        Text += " /SILENT";
    if (VerySilent)
        Text += " /VERYSILENT";
    if (SuppressMsgBoxes)
        Text += " /SUPPRESSMSGBOXES";
    if (!LogPath.empty())
        Text += " \"/LOG=" + LogPath + "\"";
    // Each option is added with a leading blank, and the first blank is then dropped: Silent with
    // LogPath C:\x.log gives /SILENT "/LOG=C:\x.log", the quotes wrapping the whole argument so
    // that a blank in the path stays inside it. Help, HANDOVER and ORIGINAL are not written back.
    return Text.empty() ? Text : Text.substr(1);
}

TUninstallOptions ParseUninstallOptions(std::string_view CommandLine)
{
    const TOptions Options = ParseOptions(CommandLine, UninstallKnownOptions);
    TUninstallOptions Result;
    Result.Silent = Options.Has("SILENT");
    Result.VerySilent = Options.Has("VERYSILENT");
    Result.SuppressMsgBoxes = Options.Has("SUPPRESSMSGBOXES");
    Result.Help = Options.Has("?") || Options.Has("HELP");
    Result.LogPath = ValueOf(Options, "LOG");
    Result.Handover = ValueOf(Options, "HANDOVER");
    Result.Original = ValueOf(Options, "ORIGINAL");
    return Result;
}
