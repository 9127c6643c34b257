#pragma once
// Pack texts are Windows-1252; --dump shows them in the terminal's own
// encoding.
#include <string>

class TTerminalText {
public:
    // The encoding of the terminal that the program writes to.
    static TTerminalText OfThisTerminal();

    // The encoding's name, for the note that says what was converted.
    const std::string& Name() const { return EncodingName; }
    // The Windows-1252 text in the terminal's encoding; characters that it
    // cannot show as \xHH of their Windows-1252 byte.
    std::string FromWindows1252(const std::string& Text) const;
    // Writes the Windows-1252 text to standard output in the terminal's
    // encoding.
    void Write(const std::string& Text) const;

private:
    // A console takes Unicode itself, whatever its code page.
    enum TTarget { Same, Utf8, Ascii, CodePage, Console };
    TTerminalText(TTarget Target, std::string Name, unsigned CodePageNumber = 0)
        : Target(Target), EncodingName(std::move(Name)), CodePageNumber(CodePageNumber)
    {
    }
    std::string ToCodePage(const std::string& Text) const;
    void WriteToConsole(const std::string& Text) const;
    static std::string Hex(unsigned char C);

    TTarget Target;
    std::string EncodingName;
    unsigned CodePageNumber;
};
