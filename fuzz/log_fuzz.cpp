// Arbitrary bytes as the Install.log of a previous installation, read by
// the removal's readers and put through the removal's decisions over files
// held in memory, where a file stands at every place an entry names, inside
// or outside the two base folders: no crash; the readers
// agree with each other; every file deleted is one an entry names, below
// its base, unchanged since; every directory tried lies below its base,
// deepest first; nothing outside the two bases is ever deleted.
#include "FileStamp.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "RemovalPlan.h"
#include "Unit_Paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

const std::string InstallDir = "C:\\Lexovant";
const std::string Programs = "C:\\Menu\\Programs";

// Below Base: its prefix, then components that are neither empty, "." nor
// "..", and hold no drive colon or "/". (Views, not copies: it runs for every
// file of every run.)
bool Below(std::string_view Base, std::string_view Path)
{
    if (Path.size() <= Base.size() || !Path.starts_with(Base) || Path[Base.size()] != '\\')
        return false;
    std::string_view Rest = Path.substr(Base.size() + 1);
    for (;;) {
        const std::size_t End = Rest.find('\\');
        const std::string_view Part = Rest.substr(0, End);
        if (Part.empty() || Part == "." || Part == ".." || Part.find_first_of(":/") != std::string_view::npos)
            return false;
        if (End == std::string_view::npos)
            return true;
        Rest.remove_prefix(End + 1);
    }
}

// The files of a run by full path: their bytes and stamps. Hashed, not
// sorted: nothing here needs an order, and a sorted look-up's every string
// comparison also goes through the fuzzer's comparison hooks (a fifth of a
// run when these were maps).
struct TPlanted {
    std::string Bytes;
    std::int32_t Stamp = 0;
};
using TFiles = std::unordered_map<std::string, TPlanted>;

// Whether Entry's file, stamped Now, counts as unchanged: what the Windows
// removal compares, with the in-memory stamps.
bool Unchanged(std::int32_t Now, bool Stamped, const TLogEntry& Entry)
{
    if (!Stamped)
        return true;
    if (!Entry.Stamp || *Entry.Stamp == NoFileStamp)
        return false;
    return *Entry.Stamp == 0 || *Entry.Stamp == Now;
}

// Plans and carries out the removal of one section, checking every step.
void RemoveSection(TFiles& Files, const std::string& Base, const std::string& Prefix,
                   const std::vector<TLogEntry>& Entries, bool Stamped)
{
    std::unordered_set<std::string> Named;
    for (const TLogEntry& Entry : Entries)
        Named.insert(CombinePath(Prefix, Entry.Name));
    auto Fate = [&](const std::string& Relative, const TLogEntry& Entry) {
        auto File = Files.find(CombinePath(Base, Relative));
        if (File == Files.end())
            return TEntryFate::Gone;
        return Unchanged(File->second.Stamp, Stamped, Entry) ? TEntryFate::Delete : TEntryFate::Keep;
    };
    const TRemovalPlan Plan = PlanRemoval(Prefix, Entries, Fate);
    std::unordered_set<std::string> Deleted;  // a log may name a file twice
    for (const std::string& Relative : Plan.Files) {
        const std::string Path = CombinePath(Base, Relative);
        if (!Named.count(Relative) || !Below(Base, Path) || !(Files.count(Path) || Deleted.count(Path)))
            std::abort();
        Files.erase(Path);
        Deleted.insert(Path);
    }
    // Deepest first: no directory comes after one that it lies inside. A
    // log of many entries makes many directories, so every test here is a
    // look-up, never a walk over all of them.
    std::unordered_set<std::string> Tried;
    for (const std::string& Directory : Plan.Directories) {
        const std::string Path = CombinePath(Base, Directory);
        if (!Below(Base, Path))
            std::abort();
        for (auto Level = Directory.rfind('\\'); Level != std::string::npos; Level = Directory.rfind('\\', Level - 1)) {
            if (Tried.count(Directory.substr(0, Level)))
                std::abort();
            if (Level == 0)
                break;
        }
        Tried.insert(Directory);
    }
}

// A file at every place an entry names, whether or not that is inside the
// base; every other entry's file has changed since. (No directories: the
// removal's directories are checked by their names and order alone, and
// making every level of every name was a quarter of a run.)
void PlantFiles(TFiles& Files, const std::string& Base, const std::string& Prefix,
                const std::vector<TLogEntry>& Entries)
{
    for (std::size_t I = 0; I < Entries.size(); ++I)
        Files[CombinePath(Base, CombinePath(Prefix, Entries[I].Name))] =
            TPlanted{"x", I % 2 && Entries[I].Stamp ? *Entries[I].Stamp : 7};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    MemorySource ForFolder(Data, Size);
    const std::optional<std::string> ProgFolder = ReadProgramFolder(ForFolder);
    MemorySource ForSections(Data, Size);
    const TLogSections Log = ReadLogSections(ForSections);

    // Names are lines: never empty, never holding a line end.
    for (const auto* Section : {&Log.ProgramFiles, &Log.ProgramFolderFiles})
        for (const TLogEntry& Entry : *Section)
            if (Entry.Name.empty() || Entry.Name.find('\r') != std::string::npos)
                std::abort();
    if (!Log.Stamped)
        for (const auto* Section : {&Log.ProgramFiles, &Log.ProgramFolderFiles})
            for (const TLogEntry& Entry : *Section)
                if (Entry.Stamp)
                    std::abort();

    TFiles Files;
    const std::string Prefix = ProgFolder.value_or("");
    PlantFiles(Files, InstallDir, "", Log.ProgramFiles);
    PlantFiles(Files, Programs, Prefix, Log.ProgramFolderFiles);
    Files["C:\\Outside\\Keep.txt"] = TPlanted{"mine"};
    Files["C:\\Menu\\Keep.txt"] = TPlanted{"mine"};
    Files["C:\\Lexovant.txt"] = TPlanted{"mine"};
    std::unordered_map<std::string, std::string> Outside;
    for (const auto& [Path, File] : Files)
        if (!Below(InstallDir, Path) && !Below(Programs, Path))
            Outside.emplace(Path, File.Bytes);

    if (ProgFolder && StaysInside(*ProgFolder))
        RemoveSection(Files, Programs, *ProgFolder, Log.ProgramFolderFiles, Log.Stamped);
    RemoveSection(Files, InstallDir, "", Log.ProgramFiles, Log.Stamped);

    for (const auto& [Path, Bytes] : Outside) {
        auto File = Files.find(Path);
        if (File == Files.end() || File->second.Bytes != Bytes)
            std::abort();
    }
    return 0;
}
