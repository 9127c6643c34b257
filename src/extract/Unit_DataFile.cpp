/*
 * Reads one data volume through a sliding buffer and copies its entries into output files. Fill
 * moves the unread bytes to the front and reads more, hashing each byte as it arrives; the read
 * position is BufferOffset plus Start. For each entry, CopyFiles runs PeekHeader, CreateOutput and
 * BeginEntry, then CopyData and FinishFile. The open output file lives in TDataFileOutput, so its
 * data can go on in the next volume's TDataFile. CheckSum reads and hashes whatever the copy left
 * unread.
 */
#include "Unit_DataFile.h"

#include "EntryName.h"
#include "ExtractQuestions.h"
#include "FileError.h"
#include "FileSystem.h"
#include "OverwritePrompt.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"

#include <algorithm>
#include <cstring>

namespace {
// A quarter of a megabyte: reads and writes of that size already cost the
// system no more per byte than larger ones, and the buffer is most of what
// the extraction holds in memory.
constexpr std::size_t BufferSize = 256 << 10;
// A name of at most MaxNameLength bytes, its 0 byte and the 4-byte length: 32767 + 1 + 4 = 32772
// bytes.
constexpr std::size_t MaxHeaderSize = TDataFile::MaxNameLength + 1 + 4;
}  // namespace

TDataFileOutput::TDataFileOutput(FileSystem& Files, ExtractQuestions& Questions, std::string OverwriteText)
    : Files(Files), Questions(Questions), OverwriteText(std::move(OverwriteText))
{
}

TDataFileOutput::~TDataFileOutput() = default;

TDataFile::TDataFile(const std::string& FileName, TLogFile& LogFile, std::string TargetDir, TDataFileOutput& Output,
                     std::optional<std::string> ExpectedSum)
    : Volume(Output.Files.OpenRead(FileName)), LogFile(LogFile), TargetDir(std::move(TargetDir)), Output(Output),
      Size(Volume->Size()), ExpectedSum(std::move(ExpectedSum)),
      // A small volume needs no more than its own size: a short medium, and
      // every volume of a test, is read without filling the whole buffer.
      Buffer(static_cast<std::size_t>(std::clamp<std::int64_t>(Size, 1, BufferSize)))
{
    // The link guard is replaced only when the target directory changes, so volumes that share a
    // target keep one guard.
    if (!Output.Links || Output.Links->Base() != this->TargetDir)
        Output.Links.emplace(Output.Files, this->TargetDir);
}

TDataFile::~TDataFile() = default;

const std::string& TDataFile::Name() const
{
    return Volume->Name();
}

void TDataFile::Fill(std::size_t Wanted)
{
    if (Available() >= Wanted)
        return;
    // Keep what is unread, at the front.
    std::memmove(Buffer.data(), Buffer.data() + Start, Available());
    BufferOffset += static_cast<std::int64_t>(Start);
    Stop -= Start;
    Start = 0;
    // Read may return less than asked, hence the loop; it may also return more than Wanted, up to
    // the buffer's end.
    while (Stop < Wanted && BufferOffset + static_cast<std::int64_t>(Stop) < Size) {
        std::size_t Got = Volume->Read(Buffer.data() + Stop, Buffer.size() - Stop);
        if (Got == 0)
            throw FileError("Could not read from", Name(), "the file is shorter than its size");
        // Bytes are hashed as they come from the file; the bytes the memmove keeps are never read
        // again, so each is hashed exactly once.
        if (ExpectedSum)
            Sum.Update(Buffer.data() + Stop, Got);
        Stop += Got;
    }
}

bool TDataFile::ReadLong(std::int32_t& Value)
{
    std::uint32_t Bits = 0;
    for (int I = 0; I < 4; ++I) {
        // The volume's last byte is the next volume's number, never part of a long; Value keeps
        // the bytes gathered so far.
        if (!HoldsData()) {
            Value = static_cast<std::int32_t>(Bits);
            return false;
        }
        Fill(1);
        // Little endian: bytes 01 00 00 00 give 1.
        Bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(Buffer[Start++])) << (8 * I);
    }
    Value = static_cast<std::int32_t>(Bits);
    return true;
}

void TDataFile::ReadByte(std::int32_t& Value)
{
    // Unlike ReadLong, this may take the last byte, which is why only the true end of the volume
    // is refused.
    if (Position() >= Size)
        throw FileError("Could not read from", Name(), "the volume has no number of the next volume");
    Fill(1);
    Value = static_cast<unsigned char>(Buffer[Start++]);
}

void TDataFile::CheckSum()
{
    if (!ExpectedSum)
        return;
    // The unread rest (the last volume's final byte, which names no next
    // volume) is read through the buffer, hashed like the rest.
    while (BufferOffset + static_cast<std::int64_t>(Stop) < Size) {
        // Start = Stop drops the buffered bytes, which are already hashed; Fill then reads up to a
        // full buffer, and the loop repeats for a rest larger than the buffer.
        Start = Stop;
        Fill(Buffer.size());
    }
    // The position ends at the volume's end, so HoldsData is false afterwards.
    Start = Stop;
    if (Sum.Hex() != *ExpectedSum)
        throw FileError("Damaged volume", Name(), "its checksum differs from the one in the medium's checksum list");
}

void TDataFile::Damaged(std::int64_t Offset, const std::string& EntryName, const std::string& Problem) const
{
    std::string Entry = "the entry at offset " + std::to_string(Offset);
    if (!EntryName.empty())
        Entry += ", \"" + PrintableName(EntryName) + "\",";
    throw FileError("Damaged volume", Name(), Entry + " " + Problem);
}

TDataFile::Header TDataFile::PeekHeader()
{
    // A header lies wholly inside the volume's data, so it fits the buffer.
    std::int64_t DataLeft = Size - 1 - Position();
    // DataLeft leaves out the last byte, and Inside below keeps the header search inside the data,
    // so the next-volume byte is never taken as part of a name or a length.
    Fill(static_cast<std::size_t>(std::min<std::int64_t>(DataLeft, MaxHeaderSize)));
    std::size_t Inside = static_cast<std::size_t>(std::min<std::int64_t>(DataLeft, Available()));
    const char* Begin = Buffer.data() + Start;
    // MaxHeaderSize - 4 is 32768, so a name of the full 32767 bytes still finds its 0 byte.
    const char* End = static_cast<const char*>(std::memchr(Begin, 0, std::min(Inside, MaxHeaderSize - 4)));
    Header Entry{"", 0, Position()};
    // When no 0 byte is found, a search shorter than 32768 bytes means the data ended first;
    // otherwise the name is too long.
    if (!End)
        Damaged(Entry.Offset, "",
                Inside < MaxHeaderSize - 4 ? "has a name that runs past the end of the volume's data"
                                           : "has a name longer than " + std::to_string(MaxNameLength) + " bytes");
    Entry.Name.assign(Begin, End);
    std::size_t LengthAt = Entry.Name.size() + 1;
    // For example, the name "a" puts its length at 2, so Inside must be at least 6.
    if (LengthAt + 4 > Inside)
        Damaged(Entry.Offset, Entry.Name, "has a length that runs past the end of the volume's data");
    std::uint32_t Bits = 0;
    for (int I = 0; I < 4; ++I)
        Bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(Begin[LengthAt + I])) << (8 * I);
    Entry.Length = static_cast<std::int32_t>(Bits);
    // The name is judged here, before CopyFiles logs it or creates anything.
    if (std::optional<std::string> Reason = UnsafeNameReason(Entry.Name))
        Damaged(Entry.Offset, Entry.Name, "has a name that " + *Reason);
    // A length with its top bit set reads as negative and is refused.
    if (Entry.Length < 0)
        Damaged(Entry.Offset, Entry.Name, "has a negative length (" + std::to_string(Entry.Length) + ")");
    return Entry;
}

std::unique_ptr<FileWriter> TDataFile::CreateOutput(const std::string& Name, bool& OverwriteAll)
{
    // Nearly every file is new, in a directory that is there already: then
    // one creation does it. Whatever is in the way, the long way: the
    // directories, the existence test, the prompt. What is in the way may
    // be a link, which replacing the file would follow.
    if (std::unique_ptr<FileWriter> File = Output.Files.CreateNew(Output.OutputPath))
        return File;
    // The link check comes before MakeDirectories and Create, so a link in the way is found before
    // either could follow it.
    Output.Links->RequireNoLink(Name, true);
    Output.Files.MakeDirectories(Output.OutputPath);
    // ConfirmOverwrite may set OverwriteAll through its reference, and later prompts are then
    // skipped; a null return makes CopyFiles return false.
    if (!OverwriteAll && Output.Files.FileExists(Output.OutputPath) &&
        !ConfirmOverwrite(Output.Questions, Output.OverwriteText, Output.OutputPath, OverwriteAll))
        return nullptr;
    return Output.Files.Create(Output.OutputPath);
}

void TDataFile::BeginEntry(const Header& Entry, std::unique_ptr<FileWriter> File)
{
    // This steps over the name, its 0 byte and the 4-byte length; PeekHeader left them in the
    // buffer.
    Start += Entry.Name.size() + 1 + 4;
    Output.OutputFile = std::move(File);
    Output.BytesLeft = Entry.Length;
}

namespace {
bool Passed(const TDataFile::TDeadline& Deadline)
{
    // Without a deadline, the deadline never passes.
    return Deadline && std::chrono::steady_clock::now() >= *Deadline;
}
}  // namespace

std::int64_t TDataFile::CopyData(std::int64_t Count, const TDeadline& Deadline)
{
    std::int64_t Copied = 0;
    // The deadline is looked at only after something has been copied, so a call with a positive
    // Count always copies at least one piece.
    while (Copied < Count && !(Copied > 0 && Passed(Deadline))) {
        Fill(1);
        std::size_t Piece = static_cast<std::size_t>(std::min<std::int64_t>(Count - Copied, Available()));
        Output.OutputFile->Write(Buffer.data() + Start, Piece);
        Start += Piece;
        Copied += static_cast<std::int64_t>(Piece);
    }
    return Copied;
}

void TDataFile::FinishFile()
{
    // OutputFile is moved out before Close, so Output is between files even if Close throws.
    std::unique_ptr<FileWriter> Closing = std::move(Output.OutputFile);
    Closing->Close();
    LogFile.WriteNumber(Output.Files.FileStamp(Output.OutputPath));
}

bool TDataFile::CopyFiles(std::int32_t Budget, bool& OverwriteAll, std::int32_t& Done, TDeadline Deadline)
{
    Done = 0;
    bool Progressed = false;
    while (HoldsData()) {
        if (Output.BytesLeft == 0) {
            if (Progressed && Passed(Deadline))
                break;
            Header Entry = PeekHeader();
            // Once the budget is spent, entries of length 0 are still begun and finished; an entry
            // with data ends the call. A budget of 0 takes only empty entries.
            if (Done >= Budget && Entry.Length > 0)
                break;
            Output.Links->RequireNoLink(Entry.Name, false);
            LogFile.WriteLine(Entry.Name);
            Output.OutputPath = CombinePath(TargetDir, Entry.Name);
            std::unique_ptr<FileWriter> File = CreateOutput(Entry.Name, OverwriteAll);
            if (!File)
                return false;
            BeginEntry(Entry, std::move(File));
        } else if (Done >= Budget) {
            break;
        }
        std::int64_t Room = std::max<std::int64_t>(0, std::int64_t(Budget) - Done);
        // For example, a budget of 100 with Done 40, BytesLeft 1000 and 500 data bytes left gives
        // 60; an empty entry gives 0 and is closed at once.
        std::int64_t Count = std::min<std::int64_t>({Size - 1 - Position(), Output.BytesLeft, Room});
        std::int64_t Copied = CopyData(Count, Deadline);
        Done += static_cast<std::int32_t>(Copied);
        Output.BytesLeft -= static_cast<std::int32_t>(Copied);
        Progressed = true;
        // A file whose data goes on into the next volume stays open in Output.
        if (Output.BytesLeft == 0)
            FinishFile();
        // A short copy means the deadline passed, since a read that falls short of the volume's
        // size throws instead.
        if (Copied < Count)
            break;
    }
    return true;
}
