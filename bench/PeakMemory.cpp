// Memory benchmark helper (not a test): runs a program to its end in the
// current folder and prints its exit code, its time and the largest working
// set it reached.
//
//   peakmemory PROGRAM [ARGUMENTS...]
//
// Prints "exit N ms T peakworkingset BYTES". The peak is asked of the system
// every few milliseconds while the program runs (the system keeps the peak
// itself; the last answer before the end holds it), since a process that
// has ended has no working set left to ask about under Wine.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

int main(int Count, char** Arguments)
{
    if (Count < 2) {
        std::fprintf(stderr, "usage: peakmemory PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::string Command;
    for (int At = 1; At < Count; ++At) {
        std::string Argument = Arguments[At];
        // Quoted whole when it holds a blank; an argument such as /DIR="C:\a b"
        // keeps its own quotes.
        bool Quote = Argument.find(' ') != std::string::npos && Argument.find('"') == std::string::npos;
        Command += (At > 1 ? " " : "") + (Quote ? "\"" + Argument + "\"" : Argument);
    }
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    DWORD Begin = GetTickCount();
    if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Process)) {
        std::fprintf(stderr, "peakmemory: could not start %s\n", Arguments[1]);
        return 1;
    }
    SIZE_T Peak = 0;
    do {
        PROCESS_MEMORY_COUNTERS Memory{};
        Memory.cb = sizeof Memory;
        if (GetProcessMemoryInfo(Process.hProcess, &Memory, sizeof Memory)) {
            if (Memory.PeakWorkingSetSize > Peak)
                Peak = Memory.PeakWorkingSetSize;
            if (Memory.WorkingSetSize > Peak)
                Peak = Memory.WorkingSetSize;
        }
    } while (WaitForSingleObject(Process.hProcess, 5) == WAIT_TIMEOUT);
    DWORD Ms = GetTickCount() - Begin;
    DWORD Exit = 0;
    GetExitCodeProcess(Process.hProcess, &Exit);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    std::printf("exit %lu ms %lu peakworkingset %lu\n", static_cast<unsigned long>(Exit),
                static_cast<unsigned long>(Ms), static_cast<unsigned long>(Peak));
    return 0;
}
