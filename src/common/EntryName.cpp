/*
 * Judges a relative entry name for use on Windows, giving a short reason phrase when it is
 * unusable or nullopt when it passes, and escapes control bytes for display. UnsafeNameReason
 * tests the whole name first, then each backslash-separated component, then the install log's own
 * name; the first rule that fails supplies the reason.
 */
#include "EntryName.h"

#include <algorithm>
#include <string_view>

namespace {

// Text equals Expected (upper case) when Text's ASCII letters are raised.
// Names are checked for every entry of a medium and a log: no copies.
bool EqualsUpper(std::string_view Text, std::string_view Expected)
{
    // The four-iterator equal is false on unequal lengths, so "CO" never equals "CON".
    return std::equal(Text.begin(), Text.end(), Expected.begin(), Expected.end(), [](char C, char E) {
        return (C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C) == E;
    });
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension: Windows
// opens the device, whatever directory the name is in.
bool IsDeviceName(std::string_view Component)
{
    // Only the text before the first dot counts, trailing blanks dropped: "nul .txt" gives NUL.
    std::string_view Base = Component.substr(0, Component.find('.'));
    while (!Base.empty() && Base.back() == ' ')
        Base.remove_suffix(1);
    if (EqualsUpper(Base, "CON") || EqualsUpper(Base, "PRN") || EqualsUpper(Base, "AUX") || EqualsUpper(Base, "NUL"))
        return true;
    // COM0 and LPT0 are not matched, only the digits 1 to 9.
    return Base.size() == 4 && (EqualsUpper(Base.substr(0, 3), "COM") || EqualsUpper(Base.substr(0, 3), "LPT")) &&
           Base[3] >= '1' && Base[3] <= '9';
}

// "\x1F": the form of C's escapes, two upper-case hex digits.
std::string HexEscape(unsigned char C)
{
    static const char Digits[] = "0123456789ABCDEF";
    return {'\\', 'x', Digits[C >> 4], Digits[C & 15]};
}

}  // namespace

std::optional<std::string> UnsafeNameReason(const std::string& Name)
{
    if (Name.empty())
        return "is empty";
    // Checked before the general "/" test, so a leading slash reads as absolute.
    if (Name[0] == '\\' || Name[0] == '/')
        return "is absolute";
    if (Name.size() >= 2 && Name[1] == ':')
        return "names a drive";
    if (Name.find(':') != std::string::npos)
        return "holds a \":\"";
    if (Name.find('/') != std::string::npos)
        return "uses \"/\" as a separator";
    const std::string_view Forbidden = "<>\"|?*";
    for (unsigned char C : Name)
        if (C < 32 || Forbidden.find(static_cast<char>(C)) != std::string_view::npos) {
            std::string Shown = C < 32 ? HexEscape(C) : std::string(1, static_cast<char>(C));
            return "holds the character " + Shown + ", which Windows forbids in names";
        }
    const std::string_view Whole = Name;
    // When End is npos, substr takes the rest, so the last component is checked before the break;
    // a trailing backslash yields an empty last component.
    for (std::string_view::size_type Begin = 0;;) {
        const std::string_view::size_type End = Whole.find('\\', Begin);
        const std::string_view Part = Whole.substr(Begin, End - Begin);
        if (Part.empty())
            return "has an empty component";
        if (Part == "." || Part == "..")
            return "has a \"" + std::string(Part) + "\" component";
        if (Part.back() == '.' || Part.back() == ' ')
            return "has a component that ends in a dot or a blank";
        if (IsDeviceName(Part))
            return "has the device name " + std::string(Part) + " as a component";
        if (End == std::string_view::npos)
            break;
        Begin = End + 1;
    }
    // Matches only the whole name, in any case: sub\Install.log passes.
    if (EqualsUpper(Name, "INSTALL.LOG"))
        return "would replace the install log";
    return std::nullopt;
}

std::string PrintableName(const std::string& Name)
{
    std::string Shown;
    for (unsigned char C : Name) {
        // Unlike UnsafeNameReason, 127 is escaped too.
        if (C < 32 || C == 127) {
            Shown += HexEscape(C);
        } else {
            Shown += static_cast<char>(C);
        }
    }
    return Shown;
}
