/*
 * Loads a language pack laid out as a header line, a version line of zeros, free lines up to
 * ":setup", then SlotCount texts in the order of the Slots table, and finally ":main". Loader
 * walks these lines once through a LineReader. It writes each text into the pack as soon as it is
 * read and keeps the first broken rule with its line number. Parse and ParsePackThen both use
 * Loader; ParsePackThen then hands the reader, placed just after ":main", to a further section
 * reader. IsLanguagePack looks only at the first two lines, and DecodeEscapes turns a text line
 * into its text.
 */
#include "Unit_LanguagePack.h"

#include "Error.h"
#include "FileError.h"
#include "FileSystem.h"
#include "LineReader.h"

#include <algorithm>

std::unique_ptr<TLanguagePack> LanguagePack;

namespace {

const char* const Header = "Lexovant Language Pack";

struct SlotEntry {
    const char* Name;
    std::string TLanguagePack::*Member;
};

#define SLOT(name) { #name, &TLanguagePack::name }
// The table's order sets both the slot numbers and the order in which the texts must follow
// ":setup".
const SlotEntry Slots[TLanguagePack::SlotCount] = {
    SLOT(OkButtonText), SLOT(CancelButtonText), SLOT(YesButtonText), SLOT(NoButtonText),
    SLOT(BackButtonText), SLOT(NextButtonText), SLOT(FinishButtonText),
    SLOT(ExitCaptionText), SLOT(ExitText), SLOT(ResumeButtonText), SLOT(ExitButtonText),
    SLOT(WelcomeText), SLOT(BeforeLicenceText), SLOT(LicenceText), SLOT(AfterLicenceText),
    SLOT(AgreeText), SLOT(DisagreeText),
    SLOT(SelectInstallDirText), SLOT(InstallDirBoxText), SLOT(BrowseButtonText), SLOT(BrowseTitleText),
    SLOT(DirErrorText),
    SLOT(ProgFolderText), SLOT(ConfirmSettingsText), SLOT(ConfirmInstallDirText), SLOT(ConfirmProgFolderText),
    SLOT(ExtractCaptionText), SLOT(ExtractText), SLOT(DiskCaptionText), SLOT(DiskText),
    SLOT(OverwriteCaptionText), SLOT(OverwriteText), SLOT(YesToAllButtonText), SLOT(FinishedText),
    SLOT(LogHeaderText), SLOT(WordlistTypeText), SLOT(ExtraShortcutTarget),
    SLOT(ProgramShortcutText), SLOT(ExtraShortcutText), SLOT(UninstallShortcutText),
};
#undef SLOT

const SlotEntry& EntryOf(int Number)
{
    if (Number < 1 || Number > TLanguagePack::SlotCount)
        throw TError("language pack slot " + std::to_string(Number));
    return Slots[Number - 1];
}

bool IsDigits(const std::string& Line)
{
    // An empty line does not count as digits.
    return !Line.empty() && std::all_of(Line.begin(), Line.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// A version line is valid when it is digits only; its value is 0 when every
// digit is a zero, however many there are.
bool IsVersionZero(const std::string& Line)
{
    // An empty line passes this test, which is why VersionProblem rejects empty lines first. For
    // example, "000" is version 0, while "01" fails with "must be 0".
    return std::all_of(Line.begin(), Line.end(), [](char C) { return C == '0'; });
}

// Null means the version line is accepted; otherwise the first problem in the order empty, not
// digits, not zero. For example, "0a" gives "digits only" and "10" gives "must be 0".
const char* VersionProblem(const std::string& Line)
{
    if (Line.empty())
        return "the version line is empty";
    if (!IsDigits(Line))
        return "the version line must hold digits only";
    if (!IsVersionZero(Line))
        return "the format version must be 0";
    return nullptr;
}

// The loader's flag Ok, with the first broken rule remembered.
class Loader {
public:
    Loader(ByteSource& Source, TLanguagePack& Pack) : Reader(Source), Pack(Pack) {}

    LineReader& Rest() { return Reader; }

    bool Run()
    {
        // Header.
        if (Reader.AtEnd())
            return Fail(1, "the file is empty");
        std::string Line = Reader.ReadLine();
        if (Line != Header)
            return Fail(1, "expected \"" + std::string(Header) + "\"");
        if (Reader.AtEnd())
            return Fail(1, "the file ends after the header");

        // Format version.
        Line = Reader.ReadLine();
        if (const char* Problem = VersionProblem(Line))
            return Fail(2, Problem);
        if (Reader.AtEnd())
            return Fail(2, "the file ends after the version line");

        // Free lines up to the marker.
        for (;;) {
            Line = Reader.ReadLine();
            if (Reader.AtEnd())
                return Fail(Reader.LinesRead(), Line == ":setup" ? "the file ends after \":setup\""
                                                                  : "no \":setup\" line");
            if (Line == ":setup")
                break;
        }

        // Stops at the first text the file ends before; the texts read before it are already in
        // Pack.
        for (int Number = 1; Number <= TLanguagePack::SlotCount; ++Number)
            if (!ReadText(Number))
                return false;

        // The line reported is the one after the last line read, where ":main" was expected.
        if (Reader.AtEnd())
            return Fail(Reader.LinesRead() + 1, "expected \":main\" after the fortieth text, found the end of the file");
        if (Reader.ReadLine() != ":main")
            return Fail(Reader.LinesRead(), "expected \":main\" after the fortieth text");
        return true;
    }

    TPackProblem Problem;

private:
    // Returns false so that every failure can be written as a single return of Fail.
    bool Fail(int Line, const std::string& Reason)
    {
        Problem = {Line, Reason};
        return false;
    }

    // The next line that is not a comment is the text; an empty line is an
    // empty text.
    bool ReadText(int Number)
    {
        std::string Line;
        for (;;) {
            if (Reader.AtEnd()) {
                // As the loader leaves it: the last comment line read, if any.
                Pack.Slot(Number) = DecodeEscapes(Line);
                return Fail(Reader.LinesRead(), "the file ends before text " + std::to_string(Number) + " (" +
                                                    TLanguagePack::SlotName(Number) + ")");
            }
            Line = Reader.ReadLine();
            // A line starting with '#' is a comment. A text that begins with '#' is written as
            // "\#", which DecodeEscapes turns back into '#'.
            if (Line.empty() || Line[0] != '#')
                break;
        }
        Pack.Slot(Number) = DecodeEscapes(Line);
        return true;
    }

    LineReader Reader;
    TLanguagePack& Pack;
};

}  // namespace

std::string& TLanguagePack::Slot(int Number)
{
    return this->*EntryOf(Number).Member;
}

const std::string& TLanguagePack::Slot(int Number) const
{
    return this->*EntryOf(Number).Member;
}

const char* TLanguagePack::SlotName(int Number)
{
    return EntryOf(Number).Name;
}

bool TLanguagePack::Parse(ByteSource& Source, TPackProblem* Problem)
{
    // Loader writes straight into this pack, so a failure partway keeps the texts read before it.
    Loader Load(Source, *this);
    bool Ok = Load.Run();
    // Problem is written even on success, and then holds what Loader's Problem was left with.
    if (Problem)
        *Problem = Load.Problem;
    return Ok;
}

bool ParsePackThen(ByteSource& Source, TLanguagePack& Pack, TPackProblem* Problem,
                   const std::function<bool(LineReader& Reader, TPackProblem& Problem)>& Rest)
{
    Loader Load(Source, Pack);
    // Rest runs only after the main part has loaded, and it reports into the same Problem, so a
    // single problem covers either part.
    bool Ok = Load.Run() && Rest(Load.Rest(), Load.Problem);
    if (Problem)
        *Problem = Load.Problem;
    return Ok;
}

bool TLanguagePack::LoadFile(FileSystem& Files, const std::string& Path, TPackProblem* Problem)
{
    std::unique_ptr<FileReader> Opened;
    try {
        Opened = Files.OpenRead(Path);
    } catch (const FileError&) {
        if (Problem)
            *Problem = {0, "the file cannot be opened"};
        return false;
    }
    FileSource File(std::move(Opened));
    try {
        return Parse(File, Problem);
    } catch (const ReadError&) {
        if (Problem)
            *Problem = {0, "the file cannot be read"};
        return false;
    }
}

bool IsLanguagePack(ByteSource& Source)
{
    LineReader Reader(Source);
    std::string Line;
    if (!Reader.AtEnd())
        Line = Reader.ReadLine();
    // Only a real header makes the second line worth reading whole.
    if (Line != Header || Reader.AtEnd())
        return false;
    // Only the first two lines decide the answer; the rest of the file need not form a valid pack.
    return VersionProblem(Reader.ReadLine()) == nullptr;
}

bool IsLanguagePack(FileSystem& Files, const std::string& Path)
{
    try {
        FileSource File(Files.OpenRead(Path));
        return IsLanguagePack(File);
    } catch (const FileError&) {
        // Any open or read failure counts as not a pack.
        return false;
    } catch (const ReadError&) {
        return false;
    }
}

std::string DecodeEscapes(const std::string& Line)
{
    std::string Text;
    Text.reserve(Line.size());
    for (std::size_t I = 0; I < Line.size(); ++I) {
        char C = Line[I];
        // A backslash as the last character is kept as it is.
        if (C != '\\' || I + 1 == Line.size()) {
            Text += C;
            continue;
        }
        char Next = Line[++I];
        switch (Next) {
        // "\#" gives a text starting with '#' that is not skipped as a comment, "\:" gives ':',
        // and "\\" gives a single backslash.
        case '#':
        case ':':
        case '\\':
            Text += Next;
            break;
        case 'n':
            // For example, "a\nb" becomes 'a', CR, LF, 'b'.
            Text += "\r\n";
            break;
        default:
            // Unknown escapes keep both characters, so "\t" stays a backslash followed by 't'.
            Text += C;
            Text += Next;
            break;
        }
    }
    return Text;
}
