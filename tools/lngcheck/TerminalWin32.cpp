// The terminal of a Windows console: its output code page.
#include "TerminalText.h"

#include <windows.h>

#include <cstdio>

TTerminalText TTerminalText::OfThisTerminal()
{
    DWORD Mode;
    // GetConsoleMode succeeds only on a real console, and that console is written in UTF-16
    // whatever its code page is.
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &Mode))
        return TTerminalText(Console, "Unicode (the console's own)");
    // Redirected: in the code page that a console would show.
    UINT Page = GetConsoleOutputCP();
    if (Page == 0)
        Page = GetOEMCP();  // no console: the code page a console would have
    // Page 1252 needs no conversion; any page other than 1252 or UTF-8 is kept by its number for
    // ToCodePage.
    if (Page == 1252)
        return TTerminalText(Same, "Windows-1252");
    if (Page == CP_UTF8)
        return TTerminalText(Utf8, "UTF-8");
    return TTerminalText(CodePage, "code page " + std::to_string(Page), Page);
}

std::string TTerminalText::ToCodePage(const std::string& Text) const
{
    std::string Out;
    for (unsigned char C : Text) {
        if (C < 0x80) {
            Out += static_cast<char>(C);
            continue;
        }
        char Byte = static_cast<char>(C);
        wchar_t Wide;
        char Converted[8];
        BOOL Lost = FALSE;
        int Count = 0;
        // Each byte from 0x80 is read as Windows-1252 into UTF-16 and then written in the target
        // page; a byte that 1252 leaves undefined, or a character the page lacks (Lost), falls
        // back to \xHH.
        if (MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &Byte, 1, &Wide, 1) == 1)
            Count = WideCharToMultiByte(CodePageNumber, 0, &Wide, 1, Converted, sizeof Converted, nullptr, &Lost);
        if (Count > 0 && !Lost)
            Out.append(Converted, Count);
        else
            Out += Hex(C);
    }
    return Out;
}

void TTerminalText::WriteToConsole(const std::string& Text) const
{
    // Flushes stdio first, so that earlier buffered output comes before this write; each
    // Windows-1252 byte becomes one UTF-16 unit, so Text.size() units are enough.
    std::fflush(stdout);
    std::wstring Wide(Text.size(), L'\0');
    int Count = MultiByteToWideChar(1252, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(),
                                    static_cast<int>(Wide.size()));
    DWORD Written;
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), Wide.data(), static_cast<DWORD>(Count), &Written, nullptr);
}
