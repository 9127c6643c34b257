// Start-up benchmark (not a test): how long programs take from their start
// to their first page painted and waiting for the user, and what memory
// they hold then.
//
//   firstpaint RUNS PROGRAM...   each PROGRAM started RUNS times, in its own
//                                folder, the programs taking turns at going
//                                first; the first PROGRAM is the yardstick
//
// A program has painted its first page when it shows a captioned window and
// none of its visible windows, children included, has a region left to
// paint: showing a window marks all of it for painting, and the mark goes
// only when the program has painted it. The launcher looks every
// millisecond or so. (WaitForInputIdle cannot serve: under Wine it returns
// before the program has made any window.) The program's captioned windows
// are then closed, and it must end.
//
// Prints one line per run, then per program the median, minimum and maximum
// time, the working set at the first page (median), the median of the
// ratios to the yardstick of the same run, and the ratio of the fastest runs
// (the least disturbed by other work on the machine).
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TStart {
    double Ms = 0;
    SIZE_T WorkingSet = 0;
};

struct TWindows {
    DWORD Process;
    bool Captioned = false;
    bool Unpainted = false;
    std::vector<HWND> Closable;
};

BOOL CALLBACK CheckChild(HWND Window, LPARAM Param)
{
    auto* Windows = reinterpret_cast<TWindows*>(Param);
    if (IsWindowVisible(Window) && GetUpdateRect(Window, nullptr, FALSE))
        Windows->Unpainted = true;
    return TRUE;
}

BOOL CALLBACK CheckWindow(HWND Window, LPARAM Param)
{
    auto* Windows = reinterpret_cast<TWindows*>(Param);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    if (Process != Windows->Process || !IsWindowVisible(Window))
        return TRUE;
    if (GetWindowLongA(Window, GWL_STYLE) & WS_CAPTION) {
        Windows->Captioned = true;
        Windows->Closable.push_back(Window);
    }
    CheckChild(Window, Param);
    EnumChildWindows(Window, CheckChild, Param);
    return TRUE;
}

TWindows WindowsOf(DWORD Process)
{
    TWindows Windows{Process, false, false, {}};
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&Windows));
    return Windows;
}

double Now()
{
    static LARGE_INTEGER Frequency = [] {
        LARGE_INTEGER F;
        QueryPerformanceFrequency(&F);
        return F;
    }();
    LARGE_INTEGER Count;
    QueryPerformanceCounter(&Count);
    return 1000.0 * static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

std::string FolderOf(const std::string& Path)
{
    std::string::size_type Slash = Path.find_last_of("\\/");
    return Slash == std::string::npos ? "." : Path.substr(0, Slash);
}

TStart StartOnce(const std::string& Program)
{
    std::string Command = "\"" + Program + "\"";
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    double Begin = Now();
    if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, FolderOf(Program).c_str(),
                        &Startup, &Process))
        throw std::runtime_error("could not start " + Program);
    TStart Result;
    std::string Problem;
    TWindows Windows;
    for (;;) {
        Windows = WindowsOf(Process.dwProcessId);
        if (Windows.Captioned && !Windows.Unpainted)
            break;
        if (WaitForSingleObject(Process.hProcess, 1) == WAIT_OBJECT_0) {
            Problem = " ended before it showed a page";
            break;
        }
        if (Now() - Begin > 300000) {
            Problem = " showed no painted page in 300 s";
            break;
        }
    }
    Result.Ms = Now() - Begin;
    PROCESS_MEMORY_COUNTERS Memory{};
    Memory.cb = sizeof Memory;
    if (GetProcessMemoryInfo(Process.hProcess, &Memory, sizeof Memory))
        Result.WorkingSet = Memory.WorkingSetSize;
    for (HWND Window : Windows.Closable)
        PostMessageA(Window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(Process.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(Process.hProcess, 1);
        if (Problem.empty())
            Problem = " did not end when its window was closed";
    }
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    if (!Problem.empty())
        throw std::runtime_error(Program + Problem);
    return Result;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    std::size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

std::string NameOf(const std::string& Path)
{
    std::string::size_type Slash = Path.find_last_of("\\/");
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count < 3 || std::atoi(Arguments[1]) < 1) {
        std::fprintf(stderr, "usage: firstpaint RUNS PROGRAM...\n");
        return 2;
    }
    const int Runs = std::atoi(Arguments[1]);
    const std::vector<std::string> Programs(Arguments + 2, Arguments + Count);
    std::vector<std::vector<TStart>> Starts(Programs.size());
    try {
        for (int Run = 0; Run < Runs; ++Run) {
            std::printf("run %d:", Run + 1);
            std::vector<TStart> ThisRun(Programs.size());
            for (std::size_t Turn = 0; Turn < Programs.size(); ++Turn) {
                // Every other run backwards, so that no program gains from its place.
                std::size_t Which = Run % 2 ? Programs.size() - 1 - Turn : Turn;
                ThisRun[Which] = StartOnce(Programs[Which]);
            }
            for (std::size_t Which = 0; Which < Programs.size(); ++Which) {
                Starts[Which].push_back(ThisRun[Which]);
                std::printf(" %s %.0f ms", NameOf(Programs[Which]).c_str(), ThisRun[Which].Ms);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "firstpaint: %s\n", Error.what());
        return 1;
    }
    for (std::size_t Which = 0; Which < Programs.size(); ++Which) {
        std::vector<double> Times, Memory, Ratios;
        for (int Run = 0; Run < Runs; ++Run) {
            Times.push_back(Starts[Which][Run].Ms);
            Memory.push_back(static_cast<double>(Starts[Which][Run].WorkingSet) / 1024);
            Ratios.push_back(Starts[Which][Run].Ms / Starts[0][Run].Ms);
        }
        double Fastest = *std::min_element(Times.begin(), Times.end());
        double FastestFirst = Starts[0][0].Ms;
        for (const TStart& Start : Starts[0])
            FastestFirst = std::min(FastestFirst, Start.Ms);
        std::printf("%s: first page %.0f ms (min %.0f, max %.0f), working set %.0f KiB, ratio to %s %.2f"
                    " (fastest to fastest %.2f)\n",
                    NameOf(Programs[Which]).c_str(), Median(Times), Fastest, *std::max_element(Times.begin(), Times.end()),
                    Median(Memory), NameOf(Programs[0]).c_str(), Median(Ratios), Fastest / FastestFirst);
    }
    return 0;
}
