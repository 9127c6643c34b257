/*
 * Table tests of the path helpers: dropping a trailing backslash, joining a directory and a name,
 * and taking a path's directory, each with drive roots, empty strings and share paths.
 */
#include "Unit_Paths.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* Input;
    const char* Expected;
};

TEST(RemoveTrailingBackslash, Table)
{
    const Case Cases[] = {
        {"", ""},
        {"\\", ""},
        {"C:\\Program Files\\Lexovant\\", "C:\\Program Files\\Lexovant"},
        {"C:\\Program Files\\Lexovant", "C:\\Program Files\\Lexovant"},
        {"C:\\", "C:\\"},              // a drive root keeps its backslash
        {"C:\\\\", "C:\\"},            // only one backslash is ever dropped
        {"D:\\Data\\\\", "D:\\Data\\"},
        {"C:", "C:"},
        {"X:\\A", "X:\\A"},
        {"ab\\", "ab"},                // three characters but no drive root
        {"a:\\b\\", "a:\\b"},
        {"\\\\server\\share\\", "\\\\server\\share"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(RemoveTrailingBackslash(C.Input), C.Expected) << "input: " << C.Input;
}

TEST(CombinePath, Table)
{
    struct Join {
        const char* Dir;
        const char* Name;
        const char* Expected;
    };
    // The result has one backslash between the parts and loses Name's trailing backslash. An empty
    // Name gives Dir, with a drive root keeping its backslash; an empty Dir gives Name; C: with x
    // gives C:\x.
    const Join Cases[] = {
        {"C:\\Program Files", "Lexovant", "C:\\Program Files\\Lexovant"},
        {"C:\\Program Files\\", "Lexovant", "C:\\Program Files\\Lexovant"},
        {"", "Lexovant", "Lexovant"},
        {"C:\\", "Uninst.exe", "C:\\Uninst.exe"},
        {"C:\\Data", "", "C:\\Data"},               // an empty name gives Dir
        {"C:\\Data\\", "", "C:\\Data"},
        {"C:\\", "", "C:\\"},                       // a drive root keeps its backslash
        {"C:\\Data", "Sub\\", "C:\\Data\\Sub"},     // Name's trailing backslash goes
        {"C:\\Data", "A\\B\\c.txt", "C:\\Data\\A\\B\\c.txt"},
        {"", "", ""},
        {"A", "\\", "A\\"},           // A + \ + \, then one backslash dropped
        {"C:", "x", "C:\\x"},
    };
    for (const Join& C : Cases)
        EXPECT_EQ(CombinePath(C.Dir, C.Name), C.Expected) << C.Dir << " + " << C.Name;
}

}  // namespace

TEST(DirectoryOf, Table)
{
    // The directory is what comes before the last backslash, but a drive root keeps it
    // (C:\Uninst.exe gives C:\). C:Uninst.exe gives C:, and a bare name gives an empty string.
    struct {
        const char *Input, *Expected;
    } Cases[] = {
        {"C:\\Program Files\\Lexovant\\Uninst.exe", "C:\\Program Files\\Lexovant"},
        {"C:\\Uninst.exe", "C:\\"},
        {"C:Uninst.exe", "C:"},
        {"\\\\server\\share\\Uninst.exe", "\\\\server\\share"},
        {"Uninst.exe", ""},
        {"", ""},
        {"C:\\Lexovant\\", "C:\\Lexovant"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(DirectoryOf(C.Input), C.Expected) << "input: " << C.Input;
}
