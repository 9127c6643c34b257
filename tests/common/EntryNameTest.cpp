/*
 * Tests which entry names UnsafeNameReason refuses, and how PrintableName shows control characters
 * so that test messages stay readable.
 */
#include "EntryName.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(UnsafeNameReason, RejectsEveryNameThatCouldLeaveTheTargetOrNameADevice)
{
    // Refused: empty, rooted, drive and share paths; colons; forward or doubled separators;
    // forbidden and control characters; dot components; device names with or without an extension;
    // names ending in a dot or blank; and Install.log at the top level in any case.
    const std::string Unsafe[] = {
        "",  "\\Windows\\x.dll", "/etc/passwd", "C:x", "C:\\x", "c:", "a:b", "dir\\file:stream", "a/b", "a\\/b",
        "a<b", "a>b", "a\"b", "a|b", "a?b", "a*b", std::string("a\x01") + "b", "tab\there", "a\x1F",
        "a\\\\b", "a\\", "\\\\server\\share\\x", ".", "..", "a\\.\\b", "a\\..\\..\\b", "..\\x",
        "CON", "con.txt", "Prn", "aux.tar.gz", "NUL", "sub\\nul", "COM1", "com9.log", "LPT1", "lpt9.x", "CON .txt",
        "a.", "a\\b.\\c", "trailing ", "dir \\x",
        "Install.log", "INSTALL.LOG", "install.Log",
    };
    for (const std::string& Name : Unsafe)
        EXPECT_TRUE(UnsafeNameReason(Name)) << PrintableName(Name);

    // Accepted: dots inside a name, device names with more letters or other numbers, and
    // Install.log in a subfolder or with another ending.
    const std::string Safe[] = {
        "a.txt", "b\\c.dat", "Lexovant.exe", "Data\\Sub\\File.txt", ".hidden", "a..b", "...x", "CONSOLE.txt",
        "COM0", "COM10", "LPT", "LPTX", "xCON", "con\x80", "sub\\Install.log", "Install.log.bak", "Install.lo",
        "a b", "\xE9t\xE9.txt", "[x]{y}#&%$!@^'`~=+;,",
    };
    // value_or is needed because a wrongly refused name has a reason to print, and a correctly
    // accepted one has none.
    for (const std::string& Name : Safe)
        EXPECT_EQ(UnsafeNameReason(Name), std::nullopt) << Name << ": " << UnsafeNameReason(Name).value_or("");
}

TEST(PrintableName, ShowsControlCharactersAndDeleteAsTwoHexDigits)
{
    // Only bytes below 0x20 and 0x7F are escaped; the last case shows bytes from 0x80 up passing
    // through unchanged.
    const std::pair<std::string, std::string> Cases[] = {
        {"plain.txt", "plain.txt"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x01\x0A\x1F", "\\x01\\x0A\\x1F"},
        {"tab\there", "tab\\x09here"},
        {"x\x7F", "x\\x7F"},
        {" ~\x80\xE9\xFF", " ~\x80\xE9\xFF"},
    };
    for (const auto& [Name, Shown] : Cases)
        EXPECT_EQ(PrintableName(Name), Shown);
}

TEST(UnsafeNameReason, ShowsTheForbiddenCharacter)
{
    const std::pair<std::string, std::string> Cases[] = {
        {"a\x1F" "b", "holds the character \\x1F, which Windows forbids in names"},
        {"tab\there", "holds the character \\x09, which Windows forbids in names"},
        {"a*b", "holds the character *, which Windows forbids in names"},
        {"a<b", "holds the character <, which Windows forbids in names"},
    };
    for (const auto& [Name, Reason] : Cases)
        EXPECT_EQ(UnsafeNameReason(Name), Reason) << PrintableName(Name);
}

}  // namespace
