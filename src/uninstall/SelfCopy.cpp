/*
 * Makes the uninstaller's temporary copy, runs it, and serves that copy's side of the handover.
 * The original makes a fresh folder under the temporary folder and copies its own file there. It
 * hands the copy inheritable duplicates of a pipe's write end and of its own process, as decimal
 * numbers in /HANDOVER, then blocks reading one byte. The copy parses these with THandover, writes
 * its exit code with Report, then waits with WaitForOriginal.
 */
#include "SelfCopy.h"

#include "Error.h"
#include "ProgramFile.h"
#include "UninstallRun.h"
#include "Unit_Paths.h"
#include "Win32Error.h"

#include <windows.h>

#include <vector>

namespace {

// A new folder of its own below the temporary folder.
std::string MakeCopyFolder()
{
    char Temp[MAX_PATH + 1];
    const DWORD Length = GetTempPathA(sizeof Temp, Temp);
    // The returned length excludes the terminator; a value above MAX_PATH is the size the path
    // would need, so the buffer was too small.
    if (Length == 0 || Length > MAX_PATH)
        ThrowLastError("Could not find the temporary folder", "GetTempPathA");
    // The process id keeps concurrent runs apart; an existing folder moves on to the next number,
    // up to 100 tries (0 to 99), and any other failure throws at once.
    for (unsigned Attempt = 0;; ++Attempt) {
        const std::string Folder = CombinePath(Temp, "Lexovant-uninstall-" + std::to_string(GetCurrentProcessId()) +
                                                         "-" + std::to_string(Attempt));
        if (CreateDirectoryA(Folder.c_str(), nullptr))
            return Folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS || Attempt == 99)
            ThrowLastError("Could not create " + Folder, "CreateDirectoryA");
    }
}

// An inheritable duplicate of Handle for the copy, with only Access, or
// with the same access as Handle when Access is 0.
FileHandle Inheritable(HANDLE Handle, DWORD Access)
{
    HANDLE Duplicate = nullptr;
    // With Access 0 the duplicate keeps Handle's own rights; given SYNCHRONIZE for the
    // current-process pseudo-handle, it yields a real handle that the copy can wait on.
    if (!DuplicateHandle(GetCurrentProcess(), Handle, GetCurrentProcess(), &Duplicate, Access, TRUE,
                         Access ? 0 : DUPLICATE_SAME_ACCESS))
        ThrowLastError("Could not hand this process to the uninstaller's copy", "DuplicateHandle");
    return FileHandle(Duplicate);
}

HANDLE HandleFromText(const std::string& Text)
{
    std::size_t Used = 0;
    const unsigned long Value = std::stoul(Text, &Used);
    // std::stoul throws on text without a leading number; Used rejects trailing characters (for
    // "12x" it stops at 2 of 3), and 0 is refused as no handle.
    if (Used != Text.size() || Value == 0)
        throw TError("not a handle: " + Text);
    return reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(Value));
}

std::string HandleText(HANDLE Handle)
{
    return std::to_string(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(Handle)));
}

}  // namespace

int RunTemporaryCopy(const std::string& Arguments)
{
    const std::string Folder = MakeCopyFolder();
    const std::string Copy = CombinePath(Folder, "Uninst.exe");
    if (!CopyFileA(ProgramFileName().c_str(), Copy.c_str(), FALSE)) {
        // The code is saved first because RemoveDirectoryA would overwrite the last error.
        const DWORD Code = GetLastError();
        RemoveDirectoryA(Folder.c_str());
        throw Win32Error("Could not copy the uninstaller to " + Copy, "CopyFileA", Code);
    }

    HANDLE ReadEnd = nullptr, WriteEnd = nullptr;
    if (!CreatePipe(&ReadEnd, &WriteEnd, nullptr, 0))
        ThrowLastError("Could not make the uninstaller's pipe", "CreatePipe");
    FileHandle Reader(ReadEnd);
    FileHandle Writer(WriteEnd);
    FileHandle InheritedWriter = Inheritable(Writer.Get(), 0);
    // Closing the non-inheritable original leaves the inheritable duplicate as this process's only
    // write end.
    Writer.Close();
    FileHandle Self = Inheritable(GetCurrentProcess(), SYNCHRONIZE);

    std::string CommandLine = "\"" + Copy + "\" " + Arguments + " /HANDOVER=" + HandleText(Self.Get()) + "," +
                              HandleText(InheritedWriter.Get());
    // CreateProcessA may write into its command line, so it gets a modifiable, null-terminated
    // copy.
    std::vector<char> Buffer(CommandLine.begin(), CommandLine.end());
    Buffer.push_back('\0');
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Started{};
    // Started in its own folder, so that no process holds the installation
    // directory as its current one.
    if (!CreateProcessA(Copy.c_str(), Buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, Folder.c_str(), &Startup,
                        &Started)) {
        const DWORD Code = GetLastError();
        DeleteFileA(Copy.c_str());
        RemoveDirectoryA(Folder.c_str());
        throw Win32Error("Could not start " + Copy, "CreateProcessA", Code);
    }
    CloseHandle(Started.hThread);
    CloseHandle(Started.hProcess);
    // Only the copy holds the write end now: when it ends, the read fails.
    InheritedWriter.Close();

    char Exit = 0;
    DWORD Read = 0;
    // A copy that ended without reporting may have removed part of it.
    if (!ReadFile(Reader.Get(), &Exit, 1, &Read, nullptr) || Read != 1)
        return UninstallIncomplete;
    return static_cast<unsigned char>(Exit);
}

THandover::THandover(const std::string& Text)
{
    const auto Comma = Text.find(',');
    if (Comma == std::string::npos)
        throw TError("not two handles: " + Text);
    Original = FileHandle(HandleFromText(Text.substr(0, Comma)));
    Pipe = FileHandle(HandleFromText(Text.substr(Comma + 1)));
}

void THandover::Report(int Exit)
{
    // Only the low byte travels, so an exit code arrives intact only below 256.
    const char Code = static_cast<char>(Exit);
    DWORD Written = 0;
    WriteFile(Pipe.Get(), &Code, 1, &Written, nullptr);
    Pipe.Close();
}

void THandover::WaitForOriginal() const
{
    WaitForSingleObject(Original.Get(), INFINITE);
}

bool ScheduleOwnDeletion()
{
    const std::string Self = ProgramFileName();
    const bool File = MoveFileExA(Self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
    // The folder is registered after the file, so at start-up the file goes first; both requests
    // are made even when the first one fails.
    const bool Folder = MoveFileExA(ProgramDirectory().c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
    return File && Folder;
}
