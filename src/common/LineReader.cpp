/*
 * Reads a ByteSource through one reusable buffer and cuts it into lines. Fill refills the buffer
 * only once every byte in it is consumed. Peek turns an empty read or a 1A byte into an end that
 * lasts. ReadLine copies runs of bytes up to a CR or that mark, and drops an LF only when it
 * directly follows the CR.
 */
#include "LineReader.h"

#include "FileError.h"
#include "FileSystem.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t FirstChunkSize = 4 * 1024;
constexpr std::size_t ChunkSize = 64 * 1024;
constexpr char EndOfFileMark = 0x1A;
}

MemorySource::MemorySource(const void* Data, std::size_t Size)
    : Data(static_cast<const char*>(Data)), Size(Size)
{
}

std::size_t MemorySource::Read(char* Buffer, std::size_t Wanted)
{
    // Position never passes Size, so the subtraction cannot wrap; at the end Count is 0, which a
    // ByteSource reader takes as the physical end.
    std::size_t Count = std::min(Wanted, Size - Position);
    std::memcpy(Buffer, Data + Position, Count);
    Position += Count;
    return Count;
}

FileSource::FileSource(std::unique_ptr<FileReader> File) : File(std::move(File)) {}

FileSource::~FileSource() = default;

std::size_t FileSource::Read(char* Buffer, std::size_t Size)
{
    try {
        return File->Read(Buffer, Size);
    } catch (const FileError& Error) {
        // The file system's error becomes the ReadError that ByteSource promises, with the same
        // message.
        throw ReadError(Error.what());
    }
}

LineReader::LineReader(ByteSource& Source) : Source(Source) {}

void LineReader::Fill()
{
    if (Start < Stop || SourceDone)
        return;
    // The first call sees Stop == Capacity == 0 and allocates 4096 bytes; after that the buffer
    // doubles only when a read filled it whole: 8192, 16384, 32768, then 65536 and no more.
    if (Stop == Capacity && Capacity < ChunkSize) {
        Capacity = Capacity ? std::min(2 * Capacity, ChunkSize) : FirstChunkSize;
        Buffer = std::make_unique_for_overwrite<char[]>(Capacity);
    }
    Start = 0;
    Stop = Source.Read(Buffer.get(), Capacity);
    if (Stop == 0)
        SourceDone = true;
}

int LineReader::Peek()
{
    Fill();
    if (Start == Stop || Buffer[Start] == EndOfFileMark) {
        // Nothing behind the mark is ever read.
        SourceDone = true;
        // Start = Stop marks the buffer as consumed, and SourceDone keeps Fill from reading again,
        // so every later call also returns -1.
        Start = Stop;
        return -1;
    }
    return static_cast<unsigned char>(Buffer[Start]);
}

bool LineReader::AtEnd()
{
    return Peek() < 0;
}

std::string LineReader::ReadLine()
{
    std::string Line;
    if (AtEnd())
        return Line;
    // Counted only when a character is left, so a call at the end adds nothing, while an empty
    // line between two CRs counts.
    ++Lines;
    while (Peek() >= 0) {
        // Take the run of ordinary bytes up to a CR or a 1A in one piece.
        const char* Begin = Buffer.get() + Start;
        const char* End = Buffer.get() + Stop;
        const char* Cr = static_cast<const char*>(std::memchr(Begin, '\r', End - Begin));
        // The mark is searched for only before the CR, because one after the CR belongs to a later
        // line.
        const char* Mark = static_cast<const char*>(std::memchr(Begin, EndOfFileMark, (Cr ? Cr : End) - Begin));
        const char* Cut = Mark ? Mark : (Cr ? Cr : End);
        Line.append(Begin, Cut);
        Start += Cut - Begin;
        if (Cut == Cr) {
            // Peek may refill here, so a CR that ends one chunk still pairs with an LF at the
            // start of the next; "a\r\nb" gives "a", then "b".
            ++Start;
            if (Peek() == '\n')
                ++Start;
            break;
        }
    }
    return Line;
}
