/*
 * Tests splitting a path where its existing part ends, joining node texts below the root, and the
 * six confirmation lines.
 */
#include "FolderPaths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SplitExistingPath, TheDeepestExistingDirectoryAndTheRest)
{
    const std::set<std::string> Dirs = {"C:\\", "C:", "C:\\Data", "Rel"};
    // Exists answers from the set alone, so no disk is touched, and Q: counts as missing.
    auto Exists = [&](const std::string& Path) { return Dirs.count(Path) > 0; };
    struct Case {
        const char* Path;
        const char* Existing;
        const char* Missing;
    } const Cases[] = {
        {"C:\\Data\\A\\B", "C:\\Data", "A\\B"},
        {"C:\\Data\\A\\B\\", "C:\\Data", "A\\B"},     // a trailing backslash adds nothing
        {"C:\\Data", "C:\\Data", ""},
        {"C:\\Data\\\\A", "C:\\Data", "A"},           // empty components are dropped
        {"X\\Y", "", "X\\Y"},                         // relative, first component missing
        {"Rel\\New", "Rel", "New"},
        {"Q:\\A", "", "Q:\\A"},                       // no drive Q:
        {"C:\\New", "C:", "New"},                     // cut just before the backslash
        {"\\Top\\Sub", "", "Top\\Sub"},
        {"", "", ""},
    };
    // Both halves are checked for each case: for Q:\A nothing exists, so Existing is empty and
    // Missing is the whole path.
    for (const Case& C : Cases) {
        TSplitPath Split = SplitExistingPath(C.Path, Exists);
        EXPECT_EQ(Split.Existing, C.Existing) << C.Path;
        EXPECT_EQ(Split.Missing, C.Missing) << C.Path;
    }
}

TEST(NodePath, TextsJoinedBelowTheRoot)
{
    EXPECT_EQ(NodePath({}), "");
    EXPECT_EQ(NodePath({"Accessories"}), "Accessories");
    EXPECT_EQ(NodePath({"Accessories", "Tools"}), "Accessories\\Tools");
}

TEST(ConfirmationLines, SixLinesWithTheFolderAsTheStartMenuShowsIt)
{
    using Lines = std::vector<std::string>;
    // The folder line joins the root and each part of the folder with " | ": Programs with A\B
    // gives Programs | A | B, and an empty folder gives the root alone.
    EXPECT_EQ(ConfirmationLines("Directory:", "C:\\Program Files\\Lexovant", "Folder:", "Programs", "Lexovant"),
              (Lines{"Directory:", "   C:\\Program Files\\Lexovant", "", "", "Folder:", "   Programs | Lexovant"}));
    EXPECT_EQ(ConfirmationLines("D", "C:\\", "F", "Programs", "A\\B")[5], "   Programs | A | B");
    EXPECT_EQ(ConfirmationLines("D", "C:\\", "F", "Programs", "")[5], "   Programs");
}

}  // namespace
