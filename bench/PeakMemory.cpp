// Memory benchmark helper (not a test): runs a program to its end in the
// current folder and prints its exit code, its time and the largest working
// set it reached.
//
//   peakmemory [--samples FILE] PROGRAM [ARGUMENTS...]
//
// Prints "exit N ms T peakworkingset BYTES". The peak is asked of the system
// every few milliseconds while the program runs (the system keeps the peak
// itself; the last answer before the end holds it), since a process that
// has ended has no working set left to ask about under Wine. With --samples,
// FILE gets a line "hh:mm:ss.mmm BYTES" of the local time and the working
// set at each change, to be laid beside the times of a run's log.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int Count, char** Arguments)
{
    int First = 1;
    std::FILE* Samples = nullptr;
    if (Count > 2 && std::strcmp(Arguments[1], "--samples") == 0) {
        Samples = std::fopen(Arguments[2], "w");
        if (!Samples) {
            std::fprintf(stderr, "peakmemory: cannot write %s\n", Arguments[2]);
            return 2;
        }
        First = 3;
    }
    if (Count <= First) {
        std::fprintf(stderr, "usage: peakmemory [--samples FILE] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::string Command;
    for (int At = First; At < Count; ++At) {
        std::string Argument = Arguments[At];
        // Quoted whole when it holds a blank; an argument such as /DIR="C:\a b"
        // keeps its own quotes.
        bool Quote = Argument.find(' ') != std::string::npos && Argument.find('"') == std::string::npos;
        Command += (At > First ? " " : "") + (Quote ? "\"" + Argument + "\"" : Argument);
    }
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    DWORD Begin = GetTickCount();
    if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Process)) {
        std::fprintf(stderr, "peakmemory: could not start %s\n", Arguments[First]);
        return 1;
    }
    SIZE_T Peak = 0, Last = 0;
    do {
        PROCESS_MEMORY_COUNTERS Memory{};
        Memory.cb = sizeof Memory;
        if (GetProcessMemoryInfo(Process.hProcess, &Memory, sizeof Memory)) {
            if (Memory.PeakWorkingSetSize > Peak)
                Peak = Memory.PeakWorkingSetSize;
            if (Memory.WorkingSetSize > Peak)
                Peak = Memory.WorkingSetSize;
            if (Samples && Memory.WorkingSetSize != Last) {
                SYSTEMTIME Now;
                GetLocalTime(&Now);
                std::fprintf(Samples, "%02u:%02u:%02u.%03u %lu\n", Now.wHour, Now.wMinute, Now.wSecond,
                             Now.wMilliseconds, static_cast<unsigned long>(Memory.WorkingSetSize));
                Last = Memory.WorkingSetSize;
            }
        }
    } while (WaitForSingleObject(Process.hProcess, 5) == WAIT_TIMEOUT);
    DWORD Ms = GetTickCount() - Begin;
    DWORD Exit = 0;
    GetExitCodeProcess(Process.hProcess, &Exit);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    if (Samples)
        std::fclose(Samples);
    std::printf("exit %lu ms %lu peakworkingset %lu\n", static_cast<unsigned long>(Exit),
                static_cast<unsigned long>(Ms), static_cast<unsigned long>(Peak));
    return 0;
}
