// Arbitrary bytes as a chain of data volumes, extracted by the extraction's
// own steps and sequence into the in-memory file system: no crash, no hang,
// nothing made or written outside the target, never a success with a file
// left incomplete or with data that differs from the total size, and the
// checksum list held to.
//
// The input is a medium (FuzzMedium.h); flags bit 0 gives the copy pieces a
// deadline already passed.
#include "ChainSteps.h"
#include "ExtractQuestions.h"
#include "FileError.h"
#include "FuzzMedium.h"
#include "Unit_Logfile.h"
#include "VolumeChain.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

const std::string Target = "C:\\target";
const std::string LogPath = Target + "\\Install.log";

// Below the target: its prefix, then components that are neither empty, "."
// nor "..", and no "/" that a host would take as a separator. One pass,
// without copies: a path of many levels is asked about at each of them.
bool Inside(std::string_view Path)
{
    if (!Path.starts_with(Target) || Path.size() <= Target.size() + 1 || Path[Target.size()] != '\\')
        return false;
    Path.remove_prefix(Target.size() + 1);
    for (std::size_t Begin = 0; Begin <= Path.size();) {
        const std::size_t End = std::min(Path.find('\\', Begin), Path.size());
        const std::string_view Part = Path.substr(Begin, End - Begin);
        if (Part.empty() || Part == "." || Part == ".." || Part.find('/') != std::string_view::npos)
            return false;
        Begin = End + 1;
    }
    return true;
}

// A directory inside the target, among Directories each of which is asked
// about: one whose parent is the target or among them has only its last
// level to show, so that a way of many levels costs its length, not the
// square of it.
bool DirectoryInside(const std::set<std::string>& Directories, const std::string& Path)
{
    const std::string::size_type Cut = Path.rfind('\\');
    if (Cut == std::string::npos)
        return false;
    const std::string Parent = Path.substr(0, Cut);
    if (Parent == Target || Directories.count(Parent))
        return Inside(Target + Path.substr(Cut));
    return Inside(Path);
}

// A medium file: a bare name in the current directory.
bool OnMedium(const std::string& Path)
{
    return !Path.empty() && Path.find('\\') == std::string::npos;
}

// Passes writes on and counts their bytes.
class CountingWriter : public FileWriter {
public:
    CountingWriter(std::unique_ptr<FileWriter> File, std::int64_t& Count) : File(std::move(File)), Count(Count) {}
    void Write(const char* Data, std::size_t Size) override
    {
        File->Write(Data, Size);
        Count += static_cast<std::int64_t>(Size);
    }
    void Close() override { File->Close(); }

private:
    std::unique_ptr<FileWriter> File;
    std::int64_t& Count;
};

// Reads from the medium and the target; makes and writes only inside the
// target.
class ConfinedFiles : public MemoryFiles {
public:
    std::int64_t Extracted = 0;  // bytes written to files other than the log

    std::unique_ptr<FileReader> OpenRead(const std::string& Path) override
    {
        return MemoryFiles::OpenRead(Readable(Path));
    }
    std::unique_ptr<FileWriter> Create(const std::string& Path) override
    {
        return Counted(Path, MemoryFiles::Create(Writable(Path)));
    }
    // MemoryFiles makes the new file through Create, which counts it.
    std::unique_ptr<FileWriter> CreateNew(const std::string& Path) override
    {
        return MemoryFiles::CreateNew(Writable(Path));
    }
    void MakeDirectories(const std::string& Path) override { MemoryFiles::MakeDirectories(Writable(Path)); }
    bool FileExists(const std::string& Path) override { return MemoryFiles::FileExists(Readable(Path)); }
    std::int32_t FileStamp(const std::string& Path) override { return MemoryFiles::FileStamp(Writable(Path)); }

private:
    std::unique_ptr<FileWriter> Counted(const std::string& Path, std::unique_ptr<FileWriter> File)
    {
        if (!File || Path == LogPath)
            return File;
        return std::make_unique<CountingWriter>(std::move(File), Extracted);
    }
    static const std::string& Writable(const std::string& Path)
    {
        if (!Inside(Path))
            std::abort();
        return Path;
    }
    static const std::string& Readable(const std::string& Path)
    {
        return OnMedium(Path) ? Path : Writable(Path);
    }
};

// Yes, No then Resume, Yes to all, No then Exit, in turn: every path, and
// always an end.
class TurnAnswers : public ExtractQuestions {
public:
    int AskOverwrite(const std::string&) override { return (++Asked % 4 == 0) ? No : Asked % 4 == 1 ? Yes : Asked % 4 == 2 ? No : YesToAll; }
    int ConfirmExit() override { return ++Exits % 2 ? Resume : Exit; }
    int AskForVolume(const std::string&) override { return GiveUp; }
    int Asked = 0, Exits = 0;
};

// The dialog's part: a missing volume is given up at once.
class FuzzSteps : public TChainSteps {
public:
    FuzzSteps(ConfinedFiles& Files, ExtractQuestions& Questions, TLogFile& Log,
              std::chrono::steady_clock::duration PieceTime)
        : TChainSteps(Files, Questions, "%f%", Log, Target, "", PieceTime)
    {
    }
    void StepProgress() override {}
    void FinishOk() override { Ended = "ok"; }
    void FinishCancel() override { Ended = "cancel"; }
    std::string Ended;

protected:
    bool WaitForVolume(int, const std::string& Name) override { return Files.FileExists(Name); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < FuzzMediumHeader)
        return 0;
    ConfinedFiles Files;
    Files.Directories.insert(Target);
    const TFuzzMedium Medium = PlaceFuzzMedium(Files, "", Data, Size);
    const TListKind List = Medium.List;
    const auto PieceTime = Medium.Flags & 1 ? -std::chrono::seconds(1) : std::chrono::seconds(3600);

    TurnAnswers Questions;
    try {
        TLogFile Log(Files, Target, "F", "H");
        FuzzSteps Steps(Files, Questions, Log, PieceTime);
        TExtractSequence Sequence{Steps, Steps.Counts, [](const std::function<void()>& Step) { Step(); },
                                  [] { return false; }};
        Sequence.Execute();
        if (Steps.Ended == "ok") {
            // A success with a file cut short, with data that does not add
            // up to the total size (every prompt ends in Yes or Exit), or
            // past a volume that the list does not vouch for.
            if (Files.Open.size() != 1 || !Files.Open.count(LogPath))
                std::abort();
            if (Files.Extracted != Steps.Counts.TotalSize)
                std::abort();
            if (List == TListKind::WrongFirst || List == TListKind::WithoutFirst)
                std::abort();
        }
    } catch (const FileError& Error) {
        // Volumes that match their list never fail its comparison.
        const std::string Text = Error.what();
        const std::string Differs = ": its checksum differs from the one in the medium's checksum list";
        if (List == TListKind::Matching && Text.ends_with(Differs))
            std::abort();
    }
    // Nothing but the target and the medium.
    for (const auto& [Path, Bytes] : Files.Files)
        if (!OnMedium(Path) && !Inside(Path))
            std::abort();
    for (const std::string& Path : Files.Directories)
        if (Path != Target && !DirectoryInside(Files.Directories, Path))
            std::abort();
    return 0;
}
