#include "SlotComments.h"

#include "LineReader.h"
#include "Unit_LanguagePack.h"

#include <cctype>
#include <vector>

namespace {

// One text as the loader takes it, with the slot that the last comment
// before it names (0: none does).
struct TTextPlace {
    int Line = 0;
    std::string Text;
    int NamedSlot = 0;
    int CommentLine = 0;
};

// The slot whose name stands as a word in the comment, or 0.
int SlotNamedIn(const std::string& Comment)
{
    int Named = 0;
    for (std::size_t I = 0; I < Comment.size();) {
        if (!std::isalpha(static_cast<unsigned char>(Comment[I]))) {
            ++I;
            continue;
        }
        std::size_t End = I;
        while (End < Comment.size() && std::isalpha(static_cast<unsigned char>(Comment[End])))
            ++End;
        const std::string Word = Comment.substr(I, End - I);
        for (int Number = 1; Number <= TLanguagePack::SlotCount; ++Number)
            if (Word == TLanguagePack::SlotName(Number))
                Named = Number;
        I = End;
    }
    return Named;
}

// The texts after ":setup" as the loader reads them, and the line after the
// fortieth; fewer when the file ends first.
std::vector<TTextPlace> TextPlaces(const std::string& Bytes)
{
    MemorySource Source(Bytes);
    LineReader Reader(Source);
    std::vector<TTextPlace> Places;
    while (!Reader.AtEnd())
        if (Reader.ReadLine() == ":setup")
            break;
    while (!Reader.AtEnd() && Places.size() <= TLanguagePack::SlotCount) {
        TTextPlace Place;
        std::string Line = Reader.ReadLine();
        // The line after the fortieth text is the end marker's place: a
        // comment there is a line of its own.
        while (Places.size() < TLanguagePack::SlotCount && !Line.empty() && Line[0] == '#') {
            if (int Named = SlotNamedIn(Line)) {
                Place.NamedSlot = Named;
                Place.CommentLine = Reader.LinesRead();
            }
            if (Reader.AtEnd())
                return Places;
            Line = Reader.ReadLine();
        }
        Place.Line = Reader.LinesRead();
        Place.Text = Line;
        Places.push_back(Place);
    }
    return Places;
}

std::string Slot(int Number)
{
    return "text " + std::to_string(Number) + " (" + TLanguagePack::SlotName(Number) + ")";
}

}  // namespace

std::optional<TFinding> SlotCommentFinding(const std::string& Bytes, bool Loaded)
{
    const std::vector<TTextPlace> Places = TextPlaces(Bytes);
    const std::size_t Texts = std::min<std::size_t>(Places.size(), TLanguagePack::SlotCount);
    std::size_t Named = 0;
    for (std::size_t I = 0; I < Texts; ++I)
        Named += Places[I].NamedSlot != 0;
    // Comments that name only a few texts say little about the others.
    if (Texts == 0 || Named * 2 < Texts)
        return std::nullopt;

    const auto Kind = Loaded ? TFinding::Warning : TFinding::Failure;
    for (std::size_t I = 0; I < Texts; ++I) {
        const int Number = static_cast<int>(I) + 1;
        const TTextPlace& Place = Places[I];
        if (Place.NamedSlot == Number) {
            if (!Loaded && Place.Text == ":main")
                return TFinding{Kind, Place.Line,
                                Slot(Number) + " is missing: line " + std::to_string(Place.Line) +
                                    ", where it belongs, reads \":main\""};
            continue;
        }
        if (Loaded) {
            // The count is right: only a comment that names another text
            // tells of texts that changed places.
            if (Place.NamedSlot != 0)
                return TFinding{Kind, Place.Line,
                                "the comment before this line names " + Slot(Place.NamedSlot) +
                                    ", but the line is read as " + Slot(Number)};
            continue;
        }
        if (Place.NamedSlot > Number) {
            std::string What = Place.NamedSlot == Number + 1
                                   ? Slot(Number) + " is missing"
                                   : "texts " + std::to_string(Number) + " to " + std::to_string(Place.NamedSlot - 1) +
                                         " (" + TLanguagePack::SlotName(Number) + " to " +
                                         TLanguagePack::SlotName(Place.NamedSlot - 1) + ") are missing";
            return TFinding{Kind, Place.Line,
                            What + ": the comment before line " + std::to_string(Place.Line) + " names " +
                                TLanguagePack::SlotName(Place.NamedSlot)};
        }
        if (Place.NamedSlot == 0)
            return TFinding{Kind, Place.Line,
                            "one line too many here or just before: line " + std::to_string(Place.Line) +
                                " is read as " + Slot(Number) + ", but no comment before it names that text"};
        return TFinding{Kind, Place.Line,
                        "one text too many: the comment before line " + std::to_string(Place.Line) + " names " +
                            Slot(Place.NamedSlot) + ", but the line is read as " + Slot(Number)};
    }
    // Every text in its place: a further line where ":main" belongs.
    if (!Loaded && Places.size() > TLanguagePack::SlotCount && Places.back().Text != ":main")
        return TFinding{Kind, Places.back().Line,
                        "one line too many after " + Slot(TLanguagePack::SlotCount) + ": \":main\" belongs here"};
    return std::nullopt;
}
