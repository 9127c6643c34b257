// The uninstaller's command line and its summary, without running it.
#include "CommandLine.h"
#include "LongPath.h"
#include "TempDir.h"
#include "UninstallOptions.h"
#include "UninstallSummary.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Each case is parsed, then parsed again from its own Arguments(), and all four options must come
// back equal, so Arguments() has to quote a log path with a space and keep the trailing backslash
// of "C:\" (the last case) intact. A command line typed by the user never carries a Handover.
TEST(UninstallOptions, TheCopyGetsTheUsersOptionsBackAsTheyWere)
{
    struct Case {
        const char* CommandLine;
        bool Silent, VerySilent, Suppress;
        std::string Log;
    } const Cases[] = {
        {"", false, false, false, ""},
        {"/SILENT", true, false, false, ""},
        {"-verysilent /SuppressMsgBoxes", false, true, true, ""},
        {"/LOG=\"C:\\My Logs\\u.txt\" /SILENT", true, false, false, "C:\\My Logs\\u.txt"},
        {"\"/LOG=C:\\\"", false, false, false, "C:\\"},
    };
    for (const Case& C : Cases) {
        const TUninstallOptions Options = ParseUninstallOptions(C.CommandLine);
        EXPECT_EQ(Options.Silent, C.Silent) << C.CommandLine;
        EXPECT_EQ(Options.VerySilent, C.VerySilent) << C.CommandLine;
        EXPECT_EQ(Options.SuppressMsgBoxes, C.Suppress) << C.CommandLine;
        EXPECT_EQ(Options.LogPath, C.Log) << C.CommandLine;
        EXPECT_TRUE(Options.Handover.empty()) << C.CommandLine;
        // Parsing what Arguments() built must give the user's options back, so nothing they chose
        // is lost between the two runs.
        const TUninstallOptions Again = ParseUninstallOptions(Options.Arguments());
        EXPECT_EQ(Again.Silent, Options.Silent) << C.CommandLine;
        EXPECT_EQ(Again.VerySilent, Options.VerySilent) << C.CommandLine;
        EXPECT_EQ(Again.SuppressMsgBoxes, Options.SuppressMsgBoxes) << C.CommandLine;
        EXPECT_EQ(Again.LogPath, Options.LogPath) << C.CommandLine << " -> " << Options.Arguments();
    }
}

// Either switch prefix, "/" or "-", and any letter case asks for help, and a help request still
// counts beside another switch.
TEST(UninstallOptions, HelpIsAskedForEitherWay)
{
    for (const char* Asked : {"/?", "-HELP", "/help /SILENT"})
        EXPECT_TRUE(ParseUninstallOptions(Asked).Help) << Asked;
    EXPECT_FALSE(ParseUninstallOptions("/SILENT").Help);
}

// Each string fails differently: an unknown switch, /LOG with no value, a value on a switch that
// takes none, a bare path, and a switch this parser does not accept at all.
TEST(UninstallOptions, WhatItDoesNotTakeIsAUsageError)
{
    for (const char* Wrong : {"/QUIET", "/LOG", "/SILENT=1", "C:\\x", "/DIR=C:\\x"})
        EXPECT_THROW(ParseUninstallOptions(Wrong), TUsageError) << Wrong;
}

// The outcome's four fields, in order, are the changed files kept, the user's own files kept,
// NotRemoved and Error. Sections are joined by a blank line ("\r\n\r\n") and entries by "\r\n".
// When something was left or an error occurred, the removed sentence is not shown.
TEST(UninstallSummary, RemovedThenWhatStayedUnderItsHeading)
{
    const TUninstallTexts Texts = BuiltInUninstallTexts();
    struct Case {
        const char* Name;
        TUninstallOutcome Outcome;
        std::string Expected;
    } const Cases[] = {
        {"all gone", {}, "Lexovant has been removed from your computer."},
        {"kept and the user's own",
         {{"C:\\L\\a.wdl", "C:\\L\\b.wdl"}, {"C:\\L\\Notes.txt"}, {}, {}},
         "Lexovant has been removed from your computer.\r\n\r\n"
         "These files were changed since the installation and have been kept:\r\nC:\\L\\a.wdl\r\nC:\\L\\b.wdl\r\n\r\n"
         "These files were not installed with Lexovant and have been kept:\r\nC:\\L\\Notes.txt"},
        {"left over",
         {{}, {}, {"C:\\L\\ReadMe.txt", "HKEY_LOCAL_MACHINE\\Software\\X"}, {}},
         "Lexovant could not be removed completely. These files are left:\r\nC:\\L\\ReadMe.txt\r\n"
         "HKEY_LOCAL_MACHINE\\Software\\X"},
        {"stopped", {{}, {}, {}, "Could not read C:\\L\\Install.log"}, "Could not read C:\\L\\Install.log"},
        {"stopped with files left", {{}, {}, {"C:\\L\\x"}, "Could not read C:\\L\\Install.log"},
         "Lexovant could not be removed completely. These files are left:\r\nC:\\L\\x\r\n\r\n"
         "Could not read C:\\L\\Install.log"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(SummaryText(Texts, C.Outcome), C.Expected) << C.Name;
        // Kept files do not make the run incomplete: only something left over or an error gives
        // UninstallIncomplete.
        EXPECT_EQ(C.Outcome.Exit(), C.Outcome.NotRemoved.empty() && C.Outcome.Error.empty() ? UninstallDone
                                                                                               : UninstallIncomplete)
            << C.Name;
    }
}

TEST(LongPath, ShortNamesBecomeLongAndAMissingPathStays)
{
    TempDir Dir;
    const std::string Long = Dir.Path() + "\\A folder with a long name\\Uninst.exe";
    CreateDirectoryA((Dir.Path() + "\\A folder with a long name").c_str(), nullptr);
    WriteWholeFile(Long, "x");
    char Short[MAX_PATH] = {};
    // MAX_PATH is enough for this short temporary path; a result of 0 means the call failed.
    ASSERT_GT(GetShortPathNameA(Long.c_str(), Short, MAX_PATH), 0u);
    // On a volume that makes no 8.3 names the short form equals the long one, so the test could
    // prove nothing and stops here.
    ASSERT_NE(std::string(Short), Long) << "the file system gives short names";
    EXPECT_EQ(LongPath(Short), LongPath(Long));
    EXPECT_NE(LongPath(Short).find("\\A folder with a long name\\Uninst.exe"), std::string::npos) << LongPath(Short);
    // A path that does not exist comes back unchanged, even with a tilde in it.
    EXPECT_EQ(LongPath("C:\\No\\Such~1\\Path"), "C:\\No\\Such~1\\Path");
}

}  // namespace
