/*
 * Checks PlanRemoval and StaysInside. Entries that would leave the base never reach the fate
 * callback. The callback's Delete, Keep or Gone puts a name in Files, in Kept, or in neither. The
 * directories of every offered entry come back with children before parents.
 */
#include "RemovalPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::vector<std::string>;

TLogEntry Entry(const std::string& Name)
{
    // Stamp 0 only fills the field; the callbacks here ignore the entry.
    return {Name, 0};
}

// Every entry offered is deletable; the offers are recorded.
TRemovalPlan PlanAll(const std::string& Prefix, const std::vector<TLogEntry>& Entries, Names& Offered)
{
    return PlanRemoval(Prefix, Entries, [&](const std::string& Relative, const TLogEntry&) {
        Offered.push_back(Relative);
        return TEntryFate::Delete;
    });
}

TEST(PlanRemoval, EntriesThatReachOutsideTheBaseAreNeverOffered)
{
    // A name of exactly MaxRemovedNameLength is refused and one a character shorter is offered, so
    // names must stay below the limit.
    const std::string Long(MaxRemovedNameLength, 'a');
    // With a prefix, the names offered carry it, and the prefix's own directories are listed too,
    // deepest first.
    struct Case {
        const char* Name;
        std::string Prefix;
        std::vector<TLogEntry> Entries;
        Names Offered, Directories;
    } const Cases[] = {
        {"plain entries", "", {Entry("a.exe"), Entry("sub\\b.txt")}, {"a.exe", "sub\\b.txt"}, {"sub"}},
        {"under the program folder", "Lexovant\\Tools", {Entry("x.lnk")}, {"Lexovant\\Tools\\x.lnk"},
         {"Lexovant\\Tools", "Lexovant"}},
        {"parent, drive, root, server, dot", "",
         {Entry("..\\x"), Entry("a\\..\\..\\x"), Entry("C:\\x"), Entry("\\x"), Entry("\\\\srv\\s\\x"), Entry("a\\.\\x"),
          Entry("C:x"), Entry("keep")},
         {"keep"}, {}},
        {"a name as long as a path may be", "", {Entry(Long), Entry(Long.substr(1))}, {Long.substr(1)}, {}},
    };
    for (const Case& C : Cases) {
        Names Offered;
        TRemovalPlan Plan = PlanAll(C.Prefix, C.Entries, Offered);
        EXPECT_EQ(Offered, C.Offered) << C.Name;
        EXPECT_EQ(Plan.Files, C.Offered) << C.Name;
        EXPECT_EQ(Plan.Directories, C.Directories) << C.Name;
    }
}

TEST(PlanRemoval, OnlyDeletableFilesAreDeletedButEveryDirectoryIsTriedDeepestFirst)
{
    const std::vector<TLogEntry> Entries = {Entry("a\\b\\c\\f1"), Entry("a\\f2"), Entry("a\\b\\f3"), Entry("z\\f4"),
                                            Entry("a\\b\\c\\d\\f5")};
    TRemovalPlan Plan = PlanRemoval("", Entries, [](const std::string& Relative, const TLogEntry&) {
        return Relative != "a\\f2" && Relative != "z\\f4" ? TEntryFate::Delete : TEntryFate::Gone;
    });
    EXPECT_EQ(Plan.Files, (Names{"a\\b\\c\\f1", "a\\b\\f3", "a\\b\\c\\d\\f5"}));
    // The expected order is the names sorted in reverse, which puts each directory before its
    // parent. z and a are listed although their files are Gone, since the directories of every
    // offered entry are tried.
    EXPECT_EQ(Plan.Directories, (Names{"z", "a\\b\\c\\d", "a\\b\\c", "a\\b", "a"}));
}

TEST(PlanRemoval, KeptFilesAreNamedInTheLogsOrderAndGoneOnesNowhere)
{
    const std::vector<TLogEntry> Entries = {Entry("a\\changed.wdl"), Entry("gone.txt"), Entry("Uninst.exe"),
                                            Entry("..\\outside"), Entry("b\\kept.txt")};
    TRemovalPlan Plan = PlanRemoval("Lexovant", Entries, [](const std::string& Relative, const TLogEntry&) {
        if (Relative.ends_with("gone.txt"))
            return TEntryFate::Gone;
        return Relative.ends_with(".exe") ? TEntryFate::Delete : TEntryFate::Keep;
    });
    // "..\outside" never reaches the callback, so it is in neither list and adds no directory.
    EXPECT_EQ(Plan.Files, (Names{"Lexovant\\Uninst.exe"}));
    EXPECT_EQ(Plan.Kept, (Names{"Lexovant\\a\\changed.wdl", "Lexovant\\b\\kept.txt"}));
    EXPECT_EQ(Plan.Directories, (Names{"Lexovant\\b", "Lexovant\\a", "Lexovant"}));
}

TEST(StaysInside, TheBaseItselfAndNamesBelowIt)
{
    for (const char* Inside : {"", "Lexovant", "A\\B"})
        EXPECT_TRUE(StaysInside(Inside)) << Inside;
    // A "." part counts as leaving, just as ".." does.
    for (const char* Outside : {"..", "A\\..\\..", "C:\\Windows", "\\Windows", "\\\\srv\\s", "A\\.\\B"})
        EXPECT_FALSE(StaysInside(Outside)) << Outside;
}

}  // namespace
