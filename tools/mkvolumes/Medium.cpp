/*
 * Writes a medium as a chain of volumes and reads one back. SourceFiles lists the source, gives
 * each host name its medium form and rejects names the installer cannot create; WriteMedium then
 * streams the files into the volumes that a layout describes, checksums each volume and writes the
 * checksum list last. ListMedium and VerifyMedium replay the installer's own extraction through a
 * ReadBackFiles subclass whose Create receives every extracted file: Lister counts its bytes and
 * notes its volume, and Comparer matches them against the source. Both then check the volumes
 * against the checksum list.
 */
#include "Medium.h"

#include "Checksum.h"
#include "ChecksumList.h"
#include "EntryName.h"
#include "ExtractQuestions.h"
#include "FileError.h"
#include "FileSystem.h"
#include "Unit_DataFile.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"
#include "VolumeChain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr std::size_t BlockSize = 1 << 20;

// A volume being written, and the checksum of what went into it.
class VolumeWriter {
public:
    explicit VolumeWriter(std::unique_ptr<FileWriter> Out) : Out(std::move(Out)) {}
    void Write(const char* Data, std::size_t Size)
    {
        Out->Write(Data, Size);
        Sum.Update(Data, Size);
    }
    // Writes the low 32 bits little-endian: 300 becomes 2C 01 00 00.
    void WriteLong(std::int64_t Value)
    {
        auto Bits = static_cast<std::uint32_t>(Value);
        char Bytes[4] = {char(Bits), char(Bits >> 8), char(Bits >> 16), char(Bits >> 24)};
        Write(Bytes, 4);
    }
    // The sum covers every byte passed to Write, in order.
    std::string Close()
    {
        Out->Close();
        return Sum.Hex();
    }

private:
    std::unique_ptr<FileWriter> Out;
    TChecksum Sum;
};

std::string ChecksumOfFile(FileSystem& Files, const std::string& Path)
{
    std::unique_ptr<FileReader> File = Files.OpenRead(Path);
    // A small volume needs no more than its own size.
    std::vector<char> Block(static_cast<std::size_t>(std::clamp<std::int64_t>(File->Size(), 1, BlockSize)));
    TChecksum Sum;
    while (std::size_t Got = File->Read(Block.data(), Block.size()))
        Sum.Update(Block.data(), Got);
    return Sum.Hex();
}

// The volumes of the chain against the list beside them. Another pass over
// the volumes: the builder may take it, the installer checks as it reads.
TChecksumCheck CheckVolumeSums(FileSystem& Files, const std::string& Dir, const std::vector<int>& Volumes)
{
    TChecksumCheck Check;
    std::optional<std::map<std::string, std::string>> Read;
    try {
        // A list that exists but cannot be read counts as listed, and its error becomes the only
        // problem.
        Read = ReadChecksumList(Files, Dir);
    } catch (const FileError& Error) {
        Check.Listed = true;
        Check.Problems.push_back(Error.what());
        return Check;
    }
    // With no list, Listed stays false and no volume is checked.
    if (!Read)
        return Check;
    Check.Listed = true;
    std::map<std::string, std::string>& Listed = *Read;
    for (int Number : Volumes) {
        const std::string Name = VolumeFileName(Number);
        auto Entry = Listed.find(Name);
        if (Entry == Listed.end()) {
            Check.Problems.push_back(Name + " is not in " + ChecksumListName);
            continue;
        }
        if (ChecksumOfFile(Files, CombinePath(Dir, Name)) != Entry->second)
            Check.Problems.push_back(Name + " does not match its checksum in " + ChecksumListName +
                                     ": the volume is damaged or was changed");
        // Each matched entry is erased, so what is left afterwards names files the list has but
        // the chain lacks.
        Listed.erase(Entry);
    }
    for (const auto& [Name, Hex] : Listed)
        Check.Problems.push_back(ChecksumListName + " lists " + Name + ", which is not in the chain of volumes");
    return Check;
}

// Reading a medium back goes through the extraction's own code with a file
// system that writes nowhere: it passes reads to the real one and hands each
// extracted file to a writer of the caller's choice.
class ReadBackFiles : public FileSystem {
public:
    explicit ReadBackFiles(FileSystem& Real) : Real(Real) {}

    std::unique_ptr<FileReader> OpenRead(const std::string& Path) override
    {
        std::string::size_type Dot = Path.rfind(".d");
        // The number after the last ".d" of the path is recorded as the volume being read:
        // Setup.d3 sets 3, and a path without ".d" gives 0. Files created afterwards are tagged
        // with it.
        Volume = Dot == std::string::npos ? 0 : std::atoi(Path.c_str() + Dot + 2);
        return Real.OpenRead(Path);
    }
    // The extraction sees an empty target: no directory is made, no file exists and nothing is
    // listed.
    void MakeDirectories(const std::string&) override {}
    bool FileExists(const std::string&) override { return false; }
    std::int32_t FileStamp(const std::string&) override { return 0; }
    std::vector<std::string> ListFiles(const std::string&) override { return {}; }

    FileSystem& Real;
    int Volume = 0;
};

class NoWriter : public FileWriter {
public:
    void Write(const char*, std::size_t) override {}
    void Close() override {}
};

// The log of a read-back goes nowhere.
class NoLog : public ReadBackFiles {
public:
    using ReadBackFiles::ReadBackFiles;
    std::unique_ptr<FileWriter> Create(const std::string&) override { return std::make_unique<NoWriter>(); }
};

class NoQuestions : public ExtractQuestions {
public:
    // Answers that need no user: overwrite, resume after a request to exit, and give up when a
    // volume is missing.
    int AskOverwrite(const std::string&) override { return Yes; }
    int ConfirmExit() override { return Resume; }
    int AskForVolume(const std::string&) override { return GiveUp; }
};

class Lister : public ReadBackFiles {
public:
    using ReadBackFiles::ReadBackFiles;
    class Counter : public FileWriter {
    public:
        explicit Counter(TListedFile& File) : File(File) {}
        // Only the length is kept; the bytes are dropped.
        void Write(const char*, std::size_t Size) override { File.Length += static_cast<std::int64_t>(Size); }
        void Close() override {}
        TListedFile& File;
    };
    std::unique_ptr<FileWriter> Create(const std::string& Path) override
    {
        // Listed holds pointers so that a Counter's reference to its entry stays valid as the
        // vector grows.
        Listed.push_back(std::make_unique<TListedFile>(TListedFile{Path, 0, Volume}));
        return std::make_unique<Counter>(*Listed.back());
    }
    std::vector<std::unique_ptr<TListedFile>> Listed;
};

template <class Files>
TChainResult ReadBack(Files& Reading, const std::string& Dir)
{
    // The log goes through a NoLog over the same real file system, so its file is never written.
    NoLog LogFiles(Reading.Real);
    TLogFile Log(LogFiles, "", "", "");
    NoQuestions Questions;
    // The output writes through Reading, so each extracted file reaches that class's Create.
    TDataFileOutput Output(Reading, Questions, "");
    // Names are taken as stored: the target directory is empty.
    return ExtractChain(Dir, Log, "", Output, INT32_MAX);
}

class Comparer : public ReadBackFiles {
public:
    // The source directory is listed once, before the volumes are read: a
    // name of the volumes is looked up there, not tried by opening it.
    Comparer(FileSystem& Real, std::string SourceDir, const TMediumNames& Names)
        : ReadBackFiles(Real), SourceDir(std::move(SourceDir)), Names(Names)
    {
        // Each host name is mapped once. A name with no medium form stays in Listed with no Name,
        // so that VerifyMedium reports it as missing from the volumes.
        for (std::string& HostName : Real.ListFiles(this->SourceDir)) {
            std::optional<std::string> Name = Names.ToMedium(HostName);
            if (Name)
                InSource.emplace(*Name, HostName);
            Listed.push_back({std::move(HostName), std::move(Name)});
        }
    }

    class Compare : public FileWriter {
    public:
        Compare(Comparer& Owner, std::string Name) : Owner(Owner), Name(std::move(Name))
        {
            auto Found = Owner.InSource.find(this->Name);
            // A medium name with no source file is reported here, and Source stays empty, so Write
            // and Close compare nothing.
            if (Found == Owner.InSource.end()) {
                Owner.Problems.push_back(Owner.Names.ToHost(this->Name) + " is in the volumes but not in the source directory");
                return;
            }
            try {
                Source = Owner.Real.OpenRead(CombinePath(Owner.SourceDir, Found->second));
            } catch (const FileError& Error) {
                // A failed open is recorded as a problem; the file is then only counted.
                Owner.Problems.push_back(Error.what());
            }
        }
        void Write(const char* Data, std::size_t Size) override
        {
            // After the first difference no more of the source is read, so each file reports at
            // most one difference.
            if (Source && !Differs) {
                std::string Expected(Size, '\0');
                std::size_t Got = 0;
                // Read may return less than was asked for, so this loops until Size bytes arrive
                // or the source ends.
                while (Got < Size) {
                    std::size_t N = Source->Read(Expected.data() + Got, Size - Got);
                    if (N == 0)
                        break;
                    Got += N;
                }
                // A source that ends early counts as a difference.
                if (Got < Size || std::memcmp(Expected.data(), Data, Size) != 0)
                    Fail("differs from the source");
            }
            At += static_cast<std::int64_t>(Size);
        }
        void Close() override
        {
            // This catches a source longer than what the volumes held; a shorter one was already
            // caught in Write.
            if (Source && !Differs && At != Source->Size())
                Fail("has a different length in the source");
        }

    private:
        void Fail(const std::string& What)
        {
            Differs = true;
            Owner.Problems.push_back(Owner.Names.ToHost(Name) + " " + What);
        }
        Comparer& Owner;
        std::string Name;
        std::unique_ptr<FileReader> Source;
        std::int64_t At = 0;
        bool Differs = false;
    };

    std::unique_ptr<FileWriter> Create(const std::string& Path) override
    {
        // Counting by path reports a duplicate once, at its second appearance, however often it
        // recurs.
        if (++Seen[Path] == 2)
            Problems.push_back(Names.ToHost(Path) + " is in the volumes more than once");
        return std::make_unique<Compare>(*this, Path);
    }

    std::string SourceDir;
    const TMediumNames& Names;
    struct TListed {
        std::string HostName;
        std::optional<std::string> Name;  // on the medium; none when the code page has no form of it
    };
    std::vector<TListed> Listed;                  // the source directory, as listed
    std::map<std::string, std::string> InSource;  // host name by medium name
    std::map<std::string, int> Seen;
    std::vector<std::string> Problems;
};

}  // namespace

std::vector<TSourceFile> SourceFiles(FileSystem& Files, const std::string& SourceDir, const TMediumNames& Names)
{
    std::vector<TSourceFile> Sources;
    for (const std::string& HostName : Files.ListFiles(SourceDir)) {
        std::optional<std::string> Name = Names.ToMedium(HostName);
        // The first host name with no form in the installer's code page stops the build.
        if (!Name)
            throw LayoutError("the name " + HostName + " has no form in code page " + std::to_string(Names.CodePage()) +
                              ", in which the installer makes its files");
        Sources.push_back({*Name, 0, HostName});
    }
    // Sorted by medium name, so the result does not depend on the order of the listing.
    std::sort(Sources.begin(), Sources.end(),
              [](const TSourceFile& A, const TSourceFile& B) { return A.Name < B.Name; });
    // Every directory level and every name, by its case key: two spellings
    // of one key would be one file or one directory on Windows.
    std::map<std::string, std::string> Spellings;
    for (const TSourceFile& Source : Sources) {
        for (std::string::size_type Cut = 0; Cut != std::string::npos;) {
            // Each prefix up to a backslash is a directory level, followed by the whole name: for
            // a\b\c.txt the levels are a, a\b and a\b\c.txt.
            Cut = Source.Name.find('\\', Cut + 1);
            std::string Level = Source.Name.substr(0, Cut);
            // The first spelling of a case key is kept; a later level that differs only in case,
            // such as Data after data, stops the build.
            auto [Known, Added] = Spellings.emplace(Names.CaseKey(Level), Level);
            if (!Added && Known->second != Level)
                throw LayoutError("the names " + Names.ToHost(Known->second) + " and " + Names.ToHost(Level) +
                                  " differ only in case, and Windows cannot hold both");
        }
    }
    for (TSourceFile& Source : Sources) {
        // Before the file is opened: on Windows a device name opens the device.
        if (std::optional<std::string> Reason = UnsafeNameReason(Source.Name))
            throw LayoutError("the name " + PrintableName(Source.HostName) + " " + *Reason);
        // The size is taken by opening the file; WriteMedium later fails if the file no longer
        // holds that many bytes.
        Source.Size = Files.OpenRead(CombinePath(SourceDir, Source.HostName))->Size();
    }
    return Sources;
}

void WriteMedium(FileSystem& Files, const std::string& SourceDir, const std::vector<TSourceFile>& Sources,
                 const TVolumeLayout& Layout, const std::string& OutDir)
{
    Files.MakeDirectories(CombinePath(OutDir, VolumeFileName(1)));
    std::vector<char> Block(BlockSize);
    // Declared outside the volume loop, so that a file split across volumes goes on reading where
    // the previous volume stopped.
    std::unique_ptr<FileReader> Source;
    std::vector<TVolumeSum> Sums;
    // Volume numbers start at 1, and Layout.Volumes[Number - 1] holds the pieces of volume Number.
    for (std::size_t Number = 1; Number <= Layout.Volumes.size(); ++Number) {
        const std::string Name = VolumeFileName(static_cast<int>(Number));
        VolumeWriter Out(Files.Create(CombinePath(OutDir, Name)));
        // Only the first volume begins with the total size, as four bytes.
        if (Number == 1)
            Out.WriteLong(Layout.TotalSize);
        for (const TPiece& Piece : Layout.Volumes[Number - 1]) {
            const TSourceFile& File = Sources[Piece.Index];
            // A header piece writes the name with its terminating null and then the file's size,
            // and it opens the file; the data pieces that follow, possibly in later volumes, read
            // from that open Source.
            if (Piece.IsHeader) {
                Out.Write(File.Name.c_str(), File.Name.size() + 1);
                Out.WriteLong(File.Size);
                Source = Files.OpenRead(CombinePath(SourceDir, File.HostName));
                continue;
            }
            for (std::int64_t Left = Piece.Count; Left > 0;) {
                // Each read takes at most what the piece still needs: a piece of 2.5 MiB is read
                // as 1, 1 and 0.5 MiB.
                std::size_t Got = Source->Read(Block.data(), static_cast<std::size_t>(std::min<std::int64_t>(Left, BlockSize)));
                if (Got == 0)
                    throw FileError("Could not read from", Source->Name(), "the file became shorter while it was read");
                Out.Write(Block.data(), Got);
                Left -= static_cast<std::int64_t>(Got);
            }
        }
        // The next volume's number; the last volume's is never read.
        char Next = static_cast<char>(Number < Layout.Volumes.size() ? Number + 1 : 0);
        Out.Write(&Next, 1);
        // Close returns the checksum of every byte of the volume, including the next-volume byte.
        Sums.push_back({Name, Out.Close()});
    }
    // The list is written only after every volume has been written; a failure before this point
    // leaves no list.
    std::unique_ptr<FileWriter> List = Files.Create(CombinePath(OutDir, ChecksumListName));
    std::string Text = FormatChecksumList(Sums);
    List->Write(Text.data(), Text.size());
    List->Close();
}

TListedMedium ListMedium(FileSystem& Files, const std::string& Dir)
{
    // Lister records every file the extraction creates, with its volume and its byte count.
    Lister Reading(Files);
    TChainResult Chain = ReadBack(Reading, Dir);
    TListedMedium Medium;
    for (const auto& File : Reading.Listed)
        Medium.Files.push_back(*File);
    Medium.TotalSize = Chain.TotalSize;
    Medium.VolumeCount = Chain.Volumes.size();
    // Only the volumes the chain actually read are checked against the list.
    Medium.Checksums = CheckVolumeSums(Files, Dir, Chain.Volumes);
    return Medium;
}

std::vector<std::string> VerifyMedium(FileSystem& Files, const std::string& Dir, const std::string& SourceDir,
                                      const TMediumNames& Names)
{
    Comparer Reading(Files, SourceDir, Names);
    TChainResult Chain = ReadBack(Reading, Dir);
    // Run after the read-back: a source file with no medium name, or one that the volumes never
    // created, is missing from the medium.
    for (const auto& [HostName, Name] : Reading.Listed) {
        if (!Name || !Reading.Seen.count(*Name))
            Reading.Problems.push_back(HostName + " is in the source directory but not in the volumes");
    }
    TChecksumCheck Sums = CheckVolumeSums(Files, Dir, Chain.Volumes);
    // Checksum problems follow the content problems.
    Reading.Problems.insert(Reading.Problems.end(), Sums.Problems.begin(), Sums.Problems.end());
    return Reading.Problems;
}
