#pragma once
// Line reading by the rules of the pack and log text files: a line ends at
// CR, an LF right after that CR belongs to the line end, an LF anywhere else
// is text, and the file ends at its physical end or at the first byte 1A.
#include "Error.h"

#include <cstddef>
#include <memory>
#include <string>

// Where the bytes come from. Read returns 0 only at the physical end and
// throws ReadError when the medium fails.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t Read(char* Buffer, std::size_t Size) = 0;
};

class ReadError : public TError {
public:
    using TError::TError;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const void* Data, std::size_t Size);
    // The bytes are not copied: they must outlive the source.
    explicit MemorySource(const std::string& Bytes) : MemorySource(Bytes.data(), Bytes.size()) {}
    explicit MemorySource(std::string&&) = delete;
    std::size_t Read(char* Buffer, std::size_t Size) override;

private:
    const char* Data;
    std::size_t Size;
    std::size_t Position = 0;
};

class FileReader;

// A file's bytes, as the file system interface reads them: the one way the
// packs and the logs are read. A failed read is a ReadError.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::unique_ptr<FileReader> File);
    ~FileSource() override;
    std::size_t Read(char* Buffer, std::size_t Size) override;

private:
    std::unique_ptr<FileReader> File;
};

class LineReader {
public:
    explicit LineReader(ByteSource& Source);

    // No further character can be read: physical end, or a 1A byte next.
    bool AtEnd();
    // Reads one line without its line end. At the end it yields "".
    std::string ReadLine();
    // How many lines have been read so far: the number of the last one.
    int LinesRead() const { return Lines; }

private:
    int Peek();  // next byte 0..255, or -1 at the end
    void Fill();

    ByteSource& Source;
    // Small at first, for the usual short file, and larger while reads fill
    // it; never zero-filled.
    std::unique_ptr<char[]> Buffer;
    std::size_t Capacity = 0;
    std::size_t Start = 0, Stop = 0;
    bool SourceDone = false;
    int Lines = 0;
};
