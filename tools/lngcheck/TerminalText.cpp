/*
 * Writes Windows-1252 pack text in the terminal's encoding, following the target fixed at
 * construction: unchanged, as UTF-8, through a code page, or with every byte from 0x80 escaped.
 */
#include "TerminalText.h"

#include "Encoding.h"

#include <cstdio>

std::string TTerminalText::Hex(unsigned char C)
{
    // Room for the four characters of \xHH and the null; the byte 0xE9 gives \xE9.
    char Out[5];
    std::snprintf(Out, sizeof Out, "\\x%02X", C);
    return Out;
}

std::string TTerminalText::FromWindows1252(const std::string& Text) const
{
    switch (Target) {
    case Same:
        return Text;
    case Utf8:
        return Windows1252ToUtf8(Text);
    case CodePage:
        return ToCodePage(Text);
    case Console:
    case Ascii:
        break;
    }
    std::string Out;
    for (unsigned char C : Text)
        Out += C < 0x80 ? std::string(1, static_cast<char>(C)) : Hex(C);
    return Out;
}

void TTerminalText::Write(const std::string& Text) const
{
    if (Target == Console)
        WriteToConsole(Text);
    else
        std::fputs(FromWindows1252(Text).c_str(), stdout);
}
