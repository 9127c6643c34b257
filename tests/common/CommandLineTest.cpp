/*
 * Tests the command-line splitting and the Setup option parser: which blanks and quotes make
 * arguments, how names and values are read, and the exact message for each refused argument.
 */
#include "CommandLine.h"
#include "SetupOptions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SplitArguments, BlanksSeparateOutsideQuotesAndQuotesOnlyGroup)
{
    // Quotes only group and are dropped, so "" gives one empty argument and an unclosed quote runs
    // to the end of the line.
    struct {
        const char* Line;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"/SILENT", {"/SILENT"}},
        {"  /a \t/b  ", {"/a", "/b"}},
        {"/DIR=\"C:\\My Apps\\Lexovant\" /LOG=x", {"/DIR=C:\\My Apps\\Lexovant", "/LOG=x"}},
        {"\"/DIR=C:\\My Apps\"", {"/DIR=C:\\My Apps"}},
        // A backslash before a quote is a plain character: the drive root.
        {"/DIR=\"C:\\\" /SILENT", {"/DIR=C:\\", "/SILENT"}},
        {"\"\"", {""}},
        {"/DIR=\"unclosed /SILENT", {"/DIR=unclosed /SILENT"}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(SplitArguments(Case.Line), Case.Expected) << Case.Line;
}

TEST(ParseSetupOptions, NamesInAnyCaseWithSlashOrDashAndValuesWithOrWithoutQuotes)
{
    // Names match in any case and with a dash or a slash, and a quote may wrap the value alone or
    // the whole argument.
    TSetupOptions Options =
        ParseSetupOptions("-verysilent /Dir=\"D:\\Program Files\\Lexovant\" /GROUP=Tools\\Lexovant /lang=Nederlands "
                          "\"/LOG=C:\\temp\\setup log.txt\" /SuppressMsgBoxes");
    EXPECT_EQ(Options.Mode, TSetupMode::VerySilent);
    EXPECT_TRUE(Options.SuppressMsgBoxes);
    EXPECT_FALSE(Options.Help);
    EXPECT_EQ(Options.Dir, "D:\\Program Files\\Lexovant");
    EXPECT_EQ(Options.Group, "Tools\\Lexovant");
    EXPECT_EQ(Options.Language, "Nederlands");
    EXPECT_EQ(Options.LogFile, "C:\\temp\\setup log.txt");

    // An empty line leaves every option at its default: the wizard, and no value or flag.
    TSetupOptions None = ParseSetupOptions("");
    EXPECT_EQ(None.Mode, TSetupMode::Wizard);
    EXPECT_FALSE(None.Dir || None.Group || None.Language || None.LogFile || None.SuppressMsgBoxes || None.Help);

    EXPECT_EQ(ParseSetupOptions("/SILENT").Mode, TSetupMode::Silent);
    // With both given, /VERYSILENT wins even when /SILENT comes after it.
    EXPECT_EQ(ParseSetupOptions("/VERYSILENT /SILENT").Mode, TSetupMode::VerySilent);
    EXPECT_TRUE(ParseSetupOptions("/?").Help);
    EXPECT_TRUE(ParseSetupOptions("-help").Help);
    // Given twice, the last value counts; a value may hold '='.
    EXPECT_EQ(ParseSetupOptions("/DIR=C:\\a /DIR=C:\\b=c").Dir, "C:\\b=c");
}

TEST(ParseSetupOptions, RefusesWhatSetupDoesNotTakeNamingTheArgument)
{
    struct {
        const char *Line, *Message;
    } Cases[] = {
        {"/QUIET", "Unknown argument: /QUIET"},
        {"install", "Unknown argument: install"},
        {"/", "Unknown argument: /"},
        {"-", "Unknown argument: -"},
        {"/SILENTLY", "Unknown argument: /SILENTLY"},
        {"/DIRECTORY=C:\\x", "Unknown argument: /DIRECTORY=C:\\x"},
        {"/SILENT=yes", "/SILENT takes no value: /SILENT=yes"},
        {"/DIR", "/DIR needs a value, as in /DIR=...: /DIR"},
        {"/DIR=", "/DIR needs a value, as in /DIR=...: /DIR="},
        {"/LANG=\"\"", "/LANG needs a value, as in /LANG=...: /LANG="},
        {"\"\"", "Unknown argument: "},
    };
    for (const auto& Case : Cases) {
        try {
            ParseSetupOptions(Case.Line);
            // ADD_FAILURE marks the test failed without leaving it, so the remaining cases still
            // run.
            ADD_FAILURE() << "accepted " << Case.Line;
        } catch (const TUsageError& Error) {
            // The message names the argument after splitting: /LANG="" is reported as /LANG=,
            // since its quotes are already gone.
            EXPECT_STREQ(Error.what(), Case.Message);
        }
    }
}
