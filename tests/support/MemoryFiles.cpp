/*
 * Keeps every file as a byte string in the public maps of MemoryFiles, so a test can seed files
 * and directories and then inspect contents, single writes, open paths and stamps directly.
 * OpenRead hands out a reader over the stored bytes. Create and CreateNew hand out a writer that
 * appends to the map entry and records each call. On Close the writer drops the path from Open and
 * gives it the next stamp. A path deeper than a drive root needs its parent in Directories, and
 * ScriptedQuestions answers prompts first in, first out from its answer lists.
 */
#include "MemoryFiles.h"

#include "FileError.h"
#include "FileStamp.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Reads the stored bytes in place: a file is never removed from the map,
// and no test writes a file while it is being read (the system would not let
// it), so the bytes stay put; a copy per opening was most of a fuzz run.
class MemoryReader : public FileReader {
public:
    // Length is fixed here, so a reader reports the size the file had when it was opened, even if
    // a later Create empties it.
    MemoryReader(std::string Path, const std::string& Bytes) : Path(std::move(Path)), Bytes(Bytes), Length(Bytes.size())
    {
    }
    std::size_t Read(char* Buffer, std::size_t Size) override
    {
        // Taking the smaller of Length and the current size keeps the copy inside the string after
        // Create has cleared it. With At at or past End the read returns 0 bytes, which ends the
        // file.
        std::size_t End = std::min(Length, Bytes.size());
        std::size_t Count = At < End ? std::min(Size, End - At) : 0;
        std::memcpy(Buffer, Bytes.data() + At, Count);
        At += Count;
        return Count;
    }
    std::int64_t Size() const override { return static_cast<std::int64_t>(Length); }
    const std::string& Name() const override { return Path; }

private:
    std::string Path;
    // A reference into MemoryFiles::Files, so the reader must not outlive the MemoryFiles it came
    // from.
    const std::string& Bytes;
    std::size_t Length;
    std::size_t At = 0;
};

class MemoryWriter : public FileWriter {
public:
    MemoryWriter(MemoryFiles& Owner, std::string Path) : Owner(Owner), Path(std::move(Path)) {}
    // A writer dropped without Close, or whose Close threw, still leaves Open, but it gets no
    // stamp.
    ~MemoryWriter() override { Owner.Open.erase(Path); }
    void Write(const char* Data, std::size_t Size) override
    {
        std::string& File = Owner.Files[Path];
        // Example: with FailAfter 100 and 90 bytes stored, a 15-byte write gives 105 > 100 and
        // fails. DiskFull then makes every later write to this file fail, whatever its size. A
        // failed write is neither appended nor recorded.
        if (Path == Owner.FailingFile && (Owner.DiskFull || File.size() + Size > Owner.FailAfter)) {
            Owner.DiskFull = true;
            throw FileError("Could not write to", Path, "There is not enough space on the disk.");
        }
        File.append(Data, Size);
        Owner.Writes[Path].emplace_back(Data, Size);
    }
    void Close() override
    {
        // Throws before the path leaves Open and before stamping, so a failed close leaves the
        // file without a stamp.
        if (Path == Owner.FailingFile && Owner.DiskFull)
            throw FileError("Could not close", Path, "There is not enough space on the disk.");
        Owner.Open.erase(Path);
        Owner.Stamps[Path] = Owner.NextStamp++;
    }

private:
    MemoryFiles& Owner;
    std::string Path;
};

}  // namespace

std::unique_ptr<FileReader> MemoryFiles::OpenRead(const std::string& Path)
{
    auto File = Files.find(Path);
    if (File == Files.end())
        throw FileError("Could not open", Path, "The system cannot find the file specified.");
    return std::make_unique<MemoryReader>(Path, File->second);
}

std::unique_ptr<FileWriter> MemoryFiles::Create(const std::string& Path)
{
    // A path that names a directory cannot be opened as a file.
    if (Directories.count(Path))
        throw FileError("Could not create", Path, "Access is denied.");
    // Cut > 2 lets "C:\x" (cut at 2, the drive root) pass without a listed parent.
    // "C:\Prog\Install.log" cuts at 7 and needs "C:\Prog" in Directories.
    std::string::size_type Cut = Path.rfind('\\');
    if (Cut != std::string::npos && Cut > 2 && !Directories.count(Path.substr(0, Cut)))
        throw FileError("Could not create", Path, "The system cannot find the path specified.");
    // An existing file is truncated and its recorded writes are dropped; a reader still open on it
    // then reads nothing more.
    Files[Path].clear();
    Writes[Path].clear();
    Open.insert(Path);
    return std::make_unique<MemoryWriter>(*this, Path);
}

std::unique_ptr<FileWriter> MemoryFiles::CreateNew(const std::string& Path)
{
    // Returns nullptr instead of throwing when the name is taken by a file or a directory, or when
    // the parent is missing; otherwise it behaves as Create.
    std::string::size_type Cut = Path.rfind('\\');
    bool DirectoryThere = Cut == std::string::npos || Cut <= 2 || Directories.count(Path.substr(0, Cut));
    if (Files.count(Path) || Directories.count(Path) || !DirectoryThere)
        return nullptr;
    return Create(Path);
}

void MemoryFiles::MakeDirectories(const std::string& Path)
{
    // Starts after "C:\" and adds each prefix that ends before a backslash, so the last part
    // counts as a file name: "C:\A\B\f.txt" adds "C:\A" and "C:\A\B". A prefix that is already a
    // file is left out.
    for (std::string::size_type Cut = Path.find('\\', 3); Cut != std::string::npos; Cut = Path.find('\\', Cut + 1))
        if (!Files.count(Path.substr(0, Cut)))
            Directories.insert(Path.substr(0, Cut));
}

bool MemoryFiles::FileExists(const std::string& Path)
{
    return Files.count(Path) > 0;
}

std::int32_t MemoryFiles::FileStamp(const std::string& Path)
{
    // Only a closed writer sets a stamp, so a file seeded straight into Files has none.
    auto Stamp = Stamps.find(Path);
    return Stamp == Stamps.end() ? NoFileStamp : Stamp->second;
}

std::vector<std::string> MemoryFiles::ListFiles(const std::string& Dir)
{
    std::vector<std::string> Names;
    // Any path under Dir counts, at any depth: "C:\D\sub\x" gives "sub\x". Names come in the map's
    // order.
    for (const auto& [Path, Bytes] : Files)
        if (Path.rfind(Dir + "\\", 0) == 0)
            Names.push_back(Path.substr(Dir.size() + 1));
    return Names;
}

namespace {

// The next of Answers, or an error naming the question that was not expected.
int NextAnswer(std::vector<int>& Answers, const std::string& Question, const std::string& Text = "")
{
    // An empty script means the code under test asked more than the test planned for.
    if (Answers.empty())
        throw std::logic_error(Question + " that the test did not expect" + (Text.empty() ? "" : ": " + Text));
    int Answer = Answers.front();
    Answers.erase(Answers.begin());
    return Answer;
}

}  // namespace

int ScriptedQuestions::AskOverwrite(const std::string& Text)
{
    // Recorded before answering, so Asked also shows the question that threw.
    Asked.push_back("O:" + Text);
    return NextAnswer(OverwriteAnswers, "an overwrite prompt", Text);
}

int ScriptedQuestions::ConfirmExit()
{
    Asked.push_back("E");
    return NextAnswer(ExitAnswers, "an exit confirmation");
}

int ScriptedQuestions::AskForVolume(const std::string& Text)
{
    Asked.push_back("V:" + Text);
    return NextAnswer(VolumeAnswers, "a volume prompt", Text);
}
