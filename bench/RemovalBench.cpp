// The removal of a previous installation over a large Install.log, timed
// against reading the same log's bytes (the yardstick):
//
//   removalbench DIR [MEGABYTES]
//
// Writes into DIR (made when missing) three logs of about MEGABYTES (10 by
// default) and times, for each, reading its bytes with ReadFile, reading its
// sections, and the whole removal (RemovePreviousInstallation, with the
// program folder of a folder of its own below DIR):
//   entries   many entries whose files are not there (a tampered log, or
//             one of a large installation that is gone), three levels deep
//   line      one name line of that size
//   stamps    entries whose stamp lines are long runs of digits
// Prints one line per log: "NAME bytes B entries N read_ms R sections_ms S
// removal_ms T sections_ratio S/R removal_ratio T/R".
#include "FileStream.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "Unit_Uninstall.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

double Now()
{
    LARGE_INTEGER Count, Frequency;
    QueryPerformanceCounter(&Count);
    QueryPerformanceFrequency(&Frequency);
    return 1000.0 * static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

std::string Head(const std::string& Folder)
{
    return "Lexovant installation log\r\n0\r\n\r\n{program folder}\r\n" + Folder + "\r\n\r\n{program files}\r\n";
}

std::string EntriesLog(std::size_t Bytes, const std::string& Folder, std::size_t& Entries)
{
    std::string Log = Head(Folder);
    char Line[96];
    for (Entries = 0; Log.size() < Bytes; ++Entries) {
        int Length = std::snprintf(Line, sizeof Line, "Data\\Part%03u\\Level\\File%07u.txt\r\n%d\r\n",
                                   static_cast<unsigned>(Entries % 100), static_cast<unsigned>(Entries),
                                   1479163904 + static_cast<int>(Entries % 1000));
        Log.append(Line, static_cast<std::size_t>(Length));
    }
    return Log + "\r\n{program folder files}\r\nLexovant.lnk\r\n0\r\n\r\n";
}

std::string LongLineLog(std::size_t Bytes, const std::string& Folder, std::size_t& Entries)
{
    Entries = 1;
    return Head(Folder) + std::string(Bytes, 'n') + "\r\n0\r\n\r\n";
}

std::string StampsLog(std::size_t Bytes, const std::string& Folder, std::size_t& Entries)
{
    std::string Log = Head(Folder);
    const std::string Digits(4000, '9');
    for (Entries = 0; Log.size() < Bytes; ++Entries)
        Log += "F" + std::to_string(Entries) + ".txt\r\n" + Digits + "\r\n";
    return Log + "\r\n";
}

void WriteAll(const std::string& Path, const std::string& Bytes)
{
    HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD Written = 0;
    if (File == INVALID_HANDLE_VALUE || !WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr) ||
        Written != Bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", Path.c_str());
        std::exit(1);
    }
    CloseHandle(File);
}

// The yardstick: the log's bytes into memory, 64 KiB at a time.
double ReadBytes(const std::string& Path)
{
    double Start = Now();
    std::unique_ptr<FileReader> File = OpenFileForReading(Path);
    std::string Bytes;
    char Chunk[64 * 1024];
    while (std::size_t Got = File->Read(Chunk, sizeof Chunk))
        Bytes.append(Chunk, Got);
    return Now() - Start;
}

double ReadSections(const std::string& Path)
{
    double Start = Now();
    FileSource Source(OpenFileForReading(Path));
    TLogSections Sections = ReadLogSections(Source);
    return Now() - Start;
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count < 2) {
        std::fprintf(stderr, "usage: removalbench DIR [MEGABYTES]\n");
        return 2;
    }
    const std::string Root = Arguments[1];
    const std::size_t Bytes = (Count > 2 ? std::strtoul(Arguments[2], nullptr, 10) : 10) << 20;
    CreateDirectoryA(Root.c_str(), nullptr);
    const struct {
        const char* Name;
        std::string (*Make)(std::size_t, const std::string&, std::size_t&);
    } Logs[] = {{"entries", EntriesLog}, {"line", LongLineLog}, {"stamps", StampsLog}};
    for (const auto& Kind : Logs) {
        const std::string Dir = Root + "\\" + Kind.Name;
        const std::string Folder = std::string("LexovantBench-") + Kind.Name;
        CreateDirectoryA(Dir.c_str(), nullptr);
        std::size_t Entries = 0;
        const std::string Log = Kind.Make(Bytes, Folder, Entries);
        const std::string LogPath = Dir + "\\Install.log";
        WriteAll(LogPath, Log);
        // Once unmeasured, so that every reading finds the file cached.
        ReadBytes(LogPath);
        double Read = ReadBytes(LogPath);
        double Sections = ReadSections(LogPath);
        double Start = Now();
        RemovePreviousInstallation(nullptr, Dir, Folder);
        double Removal = Now() - Start;
        std::printf("%s bytes %zu entries %zu read_ms %.1f sections_ms %.1f removal_ms %.1f sections_ratio %.1f "
                    "removal_ratio %.1f\n",
                    Kind.Name, Log.size(), Entries, Read, Sections, Removal, Sections / Read, Removal / Read);
        std::fflush(stdout);
        DeleteFileA(LogPath.c_str());
        RemoveDirectoryA(Dir.c_str());
    }
    RemoveDirectoryA(Root.c_str());
    return 0;
}
