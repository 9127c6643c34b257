// Which directories TLinkGuard looks at, over a file system that answers
// where links are and records every question.
#include "LinkGuard.h"
#include "MemoryFiles.h"

#include <gtest/gtest.h>

namespace {

const std::string Base = "C:\\Base";

// A MemoryFiles that records every LinkTarget question in order and answers with a target only for
// paths in Links, so the tests can count how often each directory is looked at.
class LinkAnswers : public MemoryFiles {
public:
    std::set<std::string> Links;
    std::vector<std::string> Asked;
    std::optional<std::string> LinkTarget(const std::string& Path) override
    {
        Asked.push_back(Path);
        return Links.count(Path) ? std::optional<std::string>("D:\\Elsewhere") : std::nullopt;
    }
};

using Paths = std::vector<std::string>;

TEST(LinkGuardWalk, EachDirectoryIsLookedAtOnce)
{
    LinkAnswers Files;
    TLinkGuard Guard(Files, Base);
    for (const char* Name : {"a\\b\\f1", "a\\b\\f2", "a\\c\\f", "a\\b\\d\\f", "a\\f", "f"})
        EXPECT_EQ(Guard.FirstLink(Name, false), std::nullopt) << Name;
    // Six names hold four distinct directories, each asked once in the order first met; the
    // top-level f asks nothing.
    EXPECT_EQ(Files.Asked, (Paths{Base + "\\a", Base + "\\a\\b", Base + "\\a\\c", Base + "\\a\\b\\d"}));
}

TEST(LinkGuardWalk, ADirectoryNamedLikeTheStartOfAKnownOneIsLookedAt)
{
    LinkAnswers Files;
    TLinkGuard Guard(Files, Base);
    Files.Links = {Base + "\\ab", Base + "\\a\\bc"};
    EXPECT_EQ(Guard.FirstLink("a\\b\\f", false), std::nullopt);
    EXPECT_EQ(Guard.FirstLink("ab\\f", false), Base + "\\ab");
    EXPECT_EQ(Guard.FirstLink("a\\bc\\f", false), Base + "\\a\\bc");
    EXPECT_EQ(Guard.FirstLink("a\\b!\\f", false), std::nullopt);
    // Knowing a and a\b does not cover ab, a\bc or a\b!: a name that only begins like a known
    // directory is still asked.
    EXPECT_EQ(Files.Asked, (Paths{Base + "\\a", Base + "\\a\\b", Base + "\\ab", Base + "\\a\\bc", Base + "\\a\\b!"}));
}

TEST(LinkGuardWalk, ALinkIsNeverRememberedAsInPlace)
{
    LinkAnswers Files;
    TLinkGuard Guard(Files, Base);
    Files.Links = {Base + "\\a\\l"};
    EXPECT_EQ(Guard.FirstLink("a\\l\\x\\f", false), Base + "\\a\\l");
    EXPECT_EQ(Guard.FirstLink("a\\l\\y", false), Base + "\\a\\l");
    EXPECT_EQ(Guard.FirstLink("a\\l", true), Base + "\\a\\l");
    // a\l is asked again on every call, while a is asked only once; with true, the name's last
    // part is looked at as well.
    EXPECT_EQ(Files.Asked, (Paths{Base + "\\a", Base + "\\a\\l", Base + "\\a\\l", Base + "\\a\\l"}));
}

TEST(LinkGuardWalk, ANameOfManyLevelsIsWalkedOnce)
{
    LinkAnswers Files;
    TLinkGuard Guard(Files, Base);
    std::string Deep;
    for (int Level = 0; Level < 4000; ++Level)
        Deep += "d\\";
    EXPECT_EQ(Guard.FirstLink(Deep + "f", false), std::nullopt);
    ASSERT_EQ(Files.Asked.size(), 4000u);
    // The last question is the deepest directory, without its trailing backslash. The two later
    // calls add no question, because every level is already known.
    EXPECT_EQ(Files.Asked.back(), Base + "\\" + Deep.substr(0, Deep.size() - 1));
    EXPECT_EQ(Guard.FirstLink(Deep + "g", false), std::nullopt);
    EXPECT_EQ(Guard.FirstLink("d\\d\\g", false), std::nullopt);
    EXPECT_EQ(Files.Asked.size(), 4000u);
}

}  // namespace
