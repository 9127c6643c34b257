// The terminal of a POSIX system: the encoding of the locale.
#include "TerminalText.h"

#include <clocale>
#include <cstdio>
#include <langinfo.h>

TTerminalText TTerminalText::OfThisTerminal()
{
    std::setlocale(LC_CTYPE, "");
    const std::string Codeset = nl_langinfo(CODESET);
    if (Codeset == "UTF-8" || Codeset == "utf8")
        return TTerminalText(Utf8, "UTF-8");
    if (Codeset == "CP1252")
        return TTerminalText(Same, "Windows-1252");
    return TTerminalText(Ascii, Codeset);
}

// A POSIX terminal is never given as a Windows code page.
std::string TTerminalText::ToCodePage(const std::string& Text) const
{
    return Text;
}

// Nor as a console of its own.
void TTerminalText::WriteToConsole(const std::string& Text) const
{
    std::fputs(Text.c_str(), stdout);
}
