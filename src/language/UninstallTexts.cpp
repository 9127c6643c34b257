/*
 * Reads the uninstaller's texts from the section after ":main" in a language pack, reusing the
 * pack loader for every line up to that marker. It falls back to the built-in texts. Slot and
 * SlotName map the numbers 1 to SlotCount to members in the order of the Slots table. That is also
 * the order in which the texts follow ":uninstall" in the file.
 */
#include "UninstallTexts.h"

#include "Error.h"
#include "FileError.h"
#include "FileSystem.h"
#include "LineReader.h"

namespace {

struct SlotEntry {
    const char* Name;
    std::string TUninstallTexts::*Member;
};

#define SLOT(name) { #name, &TUninstallTexts::name }
// Reordering this table would assign the section's lines to other members.
const SlotEntry Slots[TUninstallTexts::SlotCount] = {
    SLOT(UninstallCaptionText), SLOT(UninstallQuestionText), SLOT(NoLogText), SLOT(RemovedText),
    SLOT(KeptChangedText), SLOT(KeptOtherText), SLOT(NotRemovedText),
};
#undef SLOT

const SlotEntry& EntryOf(int Number)
{
    // Numbers outside 1 to SlotCount throw TError instead of indexing past the table.
    if (Number < 1 || Number > TUninstallTexts::SlotCount)
        throw TError("uninstall text " + std::to_string(Number));
    return Slots[Number - 1];
}

TSectionState Broken(TPackProblem& Problem, int Line, const std::string& Reason)
{
    Problem = {Line, Reason};
    return TSectionState::Broken;
}

}  // namespace

std::string& TUninstallTexts::Slot(int Number)
{
    return this->*EntryOf(Number).Member;
}

const std::string& TUninstallTexts::Slot(int Number) const
{
    return this->*EntryOf(Number).Member;
}

const char* TUninstallTexts::SlotName(int Number)
{
    return EntryOf(Number).Name;
}

TUninstallTexts BuiltInUninstallTexts()
{
    return {
        "Uninstall Lexovant",
        "Do you want to remove Lexovant and all of its components from your computer?",
        "Lexovant cannot be removed: its installation log %f% is missing or cannot be read.\r\n\r\n"
        "Nothing has been changed.",
        "Lexovant has been removed from your computer.",
        "These files were changed since the installation and have been kept:",
        "These files were not installed with Lexovant and have been kept:",
        "Lexovant could not be removed completely. These files are left:",
    };
}

TSectionState ReadUninstallSection(LineReader& Reader, TUninstallTexts& Texts, TPackProblem& Problem)
{
    if (Reader.AtEnd() || Reader.ReadLine() != ":uninstall")
        return TSectionState::Absent;
    for (int Number = 1; Number <= TUninstallTexts::SlotCount; ++Number) {
        // As in the main part: comment lines first, an empty line is an
        // empty text.
        std::string Line;
        do {
            if (Reader.AtEnd())
                return Broken(Problem, Reader.LinesRead() + 1,
                              "the file ends before uninstall text " + std::to_string(Number) + " (" +
                                  TUninstallTexts::SlotName(Number) + ")");
            Line = Reader.ReadLine();
        } while (!Line.empty() && Line[0] == '#');
        Texts.Slot(Number) = DecodeEscapes(Line);
    }
    if (Reader.AtEnd())
        return Broken(Problem, Reader.LinesRead() + 1,
                      "expected \":end\" after the seventh uninstall text, found the end of the file");
    // Here the line reported is the one just read, unlike the end-of-file case above.
    if (Reader.ReadLine() != ":end")
        return Broken(Problem, Reader.LinesRead(), "expected \":end\" after the seventh uninstall text");
    return TSectionState::Loaded;
}

TSectionState ParseUninstallTexts(ByteSource& Source, TUninstallTexts& Texts, TPackProblem* Problem)
{
    TLanguagePack Pack;
    // Stays Broken when the pack itself fails to load, because the section reader is then never
    // called.
    TSectionState State = TSectionState::Broken;
    ParsePackThen(Source, Pack, Problem, [&](LineReader& Reader, TPackProblem& Found) {
        State = ReadUninstallSection(Reader, Texts, Found);
        return State != TSectionState::Broken;
    });
    return State;
}

TUninstallTexts LoadUninstallTexts(FileSystem& Files, const std::string& Path)
{
    TUninstallTexts Texts = BuiltInUninstallTexts();
    try {
        // Parsing into a separate Read keeps a partly filled, broken section from replacing the
        // built-in texts.
        FileSource File(Files.OpenRead(Path));
        TUninstallTexts Read;
        if (ParseUninstallTexts(File, Read) == TSectionState::Loaded)
            Texts = Read;
    } catch (const FileError&) {
    } catch (const ReadError&) {
    }
    return Texts;
}
