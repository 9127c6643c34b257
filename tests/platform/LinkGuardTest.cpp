// TLinkGuard over the real file system: host symbolic links natively, and
// under Wine host links made through it, which Wine shows as plain
// directories and files.
#include "FileError.h"
#include "LinkGuard.h"
#include "NativeFileSystem.h"
#include "TempDir.h"
#include "Unit_Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include "HostLink.h"
#endif

namespace {

// The system's own spelling of a path with "\\" between levels.
std::string NativePath(std::string Path)
{
#ifndef _WIN32
    // On POSIX the backslashes become slashes; on Windows the path comes back unchanged.
    std::replace(Path.begin(), Path.end(), '\\', '/');
#endif
    return Path;
}

void MakeLink(const std::string& Link, const std::string& Target)
{
#ifdef _WIN32
    MakeHostLink(Link, Target);
#else
    // create_symlink takes the target first, then the link's own path. A relative target such as
    // ".." is stored as given and resolved from the link's directory.
    std::filesystem::create_symlink(NativePath(Target), NativePath(Link));
#endif
}

class LinkGuard : public testing::Test {
protected:
    void SetUp() override
    {
        // MakeDirectories makes only the parent levels of the path it gets, so these lines create
        // Outside and Base\Real.
        Files.MakeDirectories(CombinePath(Outside, "Victim.txt"));
        Files.MakeDirectories(CombinePath(Base, "Real\\New.txt"));
        std::unique_ptr<FileWriter> Victim = Files.Create(CombinePath(Outside, "Victim.txt"));
        Victim->Write("the user's own", 14);
        Victim->Close();
        // ToOutside leads from Base to its sibling Outside, out of the tree the guard watches.
        MakeLink(CombinePath(Base, "ToOutside"), Outside);
        // ".." is resolved from Real, so Real\Up leads back to Base and forms a loop.
        MakeLink(CombinePath(Base, "Real\\Up"), "..");
        MakeLink(CombinePath(Base, "File.txt"), CombinePath(Outside, "Victim.txt"));
        // A link whose target goes after it is made.
        std::unique_ptr<FileWriter> Soon = Files.Create(CombinePath(Outside, "Soon.txt"));
        // Soon is closed and released before the link is made, so no handle holds the file when it
        // is removed.
        Soon->Close();
        Soon.reset();
        MakeLink(CombinePath(Base, "Dangling"), CombinePath(Outside, "Soon.txt"));
        // With its target gone, Dangling is left as a link to nothing.
        std::remove(NativePath(CombinePath(Outside, "Soon.txt")).c_str());
    }

    TempDir Temp;
    std::string Base = CombinePath(Temp.Path(), "Base"), Outside = CombinePath(Temp.Path(), "Outside");
    NativeFileSystem Files;
};

struct TWay {
    const char* Relative;
    // WithLast says whether the last level of Relative is checked too, or only the levels above
    // it.
    bool WithLast;
    const char* Link;  // relative to the base; empty when the way is clear
};

TEST_F(LinkGuard, FindsTheFirstLinkOnTheWay)
{
    // File.txt is reported only when the last level is checked. Missing levels end the way with no
    // link. A dangling link still counts as a link.
    const TWay Ways[] = {
        {"Real\\New.txt", true, ""},
        {"Missing\\Deeper\\New.txt", true, ""},
        {"Real", true, ""},
        {"ToOutside\\New.txt", false, "ToOutside"},
        {"Real\\Up\\Real\\New.txt", false, "Real\\Up"},
        {"File.txt", true, "File.txt"},
        {"File.txt", false, ""},
        {"ToOutside", true, "ToOutside"},
        {"Dangling", true, "Dangling"},
        {"Dangling\\New.txt", false, "Dangling"},
    };
    TLinkGuard Guard(Files, Base);
    // Twice: what the first pass remembers changes no answer.
    for (int Pass = 0; Pass < 2; ++Pass)
        for (const TWay& Way : Ways) {
            std::optional<std::string> Link = Guard.FirstLink(Way.Relative, Way.WithLast);
            // value_or("") lets "no link" compare equal to an empty Link entry.
            EXPECT_EQ(Link.value_or(""), *Way.Link ? CombinePath(Base, Way.Link) : "")
                << Way.Relative << (Way.WithLast ? ", with the last" : "") << ", pass " << Pass;
        }
}

TEST_F(LinkGuard, RequireNoLinkNamesTheLinkAndWhereItLeads)
{
    TLinkGuard Guard(Files, Base);
    // A way with no link must pass without an error.
    EXPECT_NO_THROW(Guard.RequireNoLink("Real\\New.txt", true));
    try {
        Guard.RequireNoLink("ToOutside\\New.txt", false);
        ADD_FAILURE() << "no error";
    } catch (const FileError& Error) {
        EXPECT_EQ(Error.FileName, CombinePath(Base, "ToOutside"));
        std::string Text = Error.what();
        // The message starts with the link's full path and "it leads to". The target follows,
        // which must mention Outside.
        EXPECT_EQ(Text.rfind("Will not write through the link " + CombinePath(Base, "ToOutside") + ": it leads to ", 0),
                  0u)
            << Text;
        EXPECT_NE(Text.find("Outside"), std::string::npos) << Text;
    }
}

}  // namespace
