// The programs' own versions of runtime parts (the library's error functions,
// once-only starts, thread-local variables, the clocks), linked as the
// programs link them. A plain program, not a GoogleTest one: the test
// framework's threads would bring in the POSIX thread layer whose parts these
// replace. Prints each failed check and exits with 1 if any failed.
#include "Error.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Check adds up the failures of all checks, and main's exit code depends on the total.
int Failures = 0;

void Check(bool Passed, const std::string& What)
{
    if (!Passed) {
        ++Failures;
        std::fprintf(stderr, "FAILED: %s\n", What.c_str());
    }
}

struct TThreadStart {
    // Points at the caller's function, which outlives the threads because InThreads waits for them
    // all.
    const std::function<void(int)>* Body;
    HANDLE Go;
    int Number;
};

DWORD WINAPI RunThread(void* Data)
{
    auto* Start = static_cast<TThreadStart*>(Data);
    // Every thread waits on the same event, so all bodies begin together and contend.
    WaitForSingleObject(Start->Go, INFINITE);
    (*Start->Body)(Start->Number);
    return 0;
}

// Runs Body in Count threads that start together; waits for all.
void InThreads(int Count, const std::function<void(int)>& Body)
{
    // A manual-reset event that starts unsignaled stays set once SetEvent is called, releasing
    // every waiting thread at once.
    HANDLE Go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Starts is sized once and never grows, so each &Starts[I] handed to a thread stays valid.
    std::vector<TThreadStart> Starts(Count);
    std::vector<HANDLE> Threads;
    for (int I = 0; I < Count; ++I) {
        Starts[I] = {&Body, Go, I};
        Threads.push_back(CreateThread(nullptr, 0, RunThread, &Starts[I], 0, nullptr));
    }
    SetEvent(Go);
    // Waits for all threads. WaitForMultipleObjects takes at most MAXIMUM_WAIT_OBJECTS handles, so
    // Count must stay within that.
    WaitForMultipleObjects(static_cast<DWORD>(Threads.size()), Threads.data(), TRUE, INFINITE);
    for (HANDLE Thread : Threads)
        CloseHandle(Thread);
    CloseHandle(Go);
}

void LibraryErrorsArriveAsTErrorNamingTheOperation()
{
    struct TCase {
        const char* Name;
        std::function<void()> Fail;
        const char* Names;  // in the text, or nullptr for an error that is not a TError
    };
    const std::vector<TCase> Cases = {
        {"a string read past its end", [] { (void)std::string("ab").at(2); }, "basic_string"},
        {"a substring past the end", [] { (void)std::string("ab").substr(3); },
         "basic_string::substr: __pos (which is 3) > this->size() (which is 2)"},
        {"a vector read past its end", [] { (void)std::vector<int>(1).at(1); },
         "(which is 1) >= this->size() (which is 1)"},
        {"a number that does not parse", [] { (void)std::stoul("no number"); }, "stoul"},
        {"an empty function called", [] { std::function<void()>()(); }, nullptr},
    };
    // TError is caught first, because the std::exception handler would catch it as well. A TError
    // must carry Names; any other exception passes only when Names is null.
    for (const TCase& Case : Cases) {
        try {
            Case.Fail();
            Check(false, std::string(Case.Name) + ": no error");
        } catch (const TError& Error) {
            Check(Case.Names && std::string(Error.what()).find(Case.Names) != std::string::npos,
                  std::string(Case.Name) + ": " + Error.what());
        } catch (const std::exception& Error) {
            Check(!Case.Names, std::string(Case.Name) + ": not a TError: " + Error.what());
        }
    }
}

// Atomic, because if the static's one-time start failed to exclude others, several threads would
// run SlowStart at once.
std::atomic<int> SlowStarts{0};

int SlowStart()
{
    ++SlowStarts;
    Sleep(50);  // the other threads arrive while this one makes the value
    return 42;
}

int SharedValue()
{
    // C++ requires a function-local static to be started once, even when threads call
    // concurrently. The others wait for the first start to finish.
    static const int Value = SlowStart();
    return Value;
}

// A plain int, because RetriedValue is called only from the main thread.
int FailingStarts = 0;

int FailsOnce()
{
    // The first start throws, which leaves the static unstarted, so the next call starts it again
    // and gets 7.
    if (++FailingStarts == 1)
        throw std::runtime_error("first start fails");
    return 7;
}

int RetriedValue()
{
    static const int Value = FailsOnce();
    return Value;
}

void StaticsStartOnceInEveryThread()
{
    std::atomic<int> Right{0};
    // Each thread adds 1 when it saw 42, so Right reaches 8 only if every thread did.
    InThreads(8, [&](int) { Right += SharedValue() == 42; });
    Check(SlowStarts == 1, "a static shared by 8 threads started " + std::to_string(SlowStarts) + " times");
    Check(Right == 8, "only " + std::to_string(Right) + " of 8 threads saw the static's value");

    bool Threw = false;
    try {
        RetriedValue();
    } catch (const std::runtime_error&) {
        Threw = true;
    }
    Check(Threw, "a static whose start throws passes the error on");
    Check(RetriedValue() == 7 && FailingStarts == 2, "a static whose start threw is started again on the next call");
    // A third call must not run FailsOnce again, so FailingStarts stays 2.
    Check(RetriedValue() == 7 && FailingStarts == 2, "a started static is not started again");
}

// Each thread gets its own copy, starting at 7.
thread_local int Counter = 7;

void ThreadLocalsAreEachThreadsOwn()
{
    std::atomic<int> Right{0};
    InThreads(4, [&](int Number) {
        bool Own = Counter == 7;
        // Thread Number adds 1000*(Number+1): thread 0 ends at 1007, thread 3 at 4007. Unequal
        // totals would show any shared storage.
        for (int I = 0; I < 1000 * (Number + 1); ++I) {
            ++Counter;
            // Sleep(1) every 250 rounds and Sleep(0) otherwise give up the processor so that
            // threads interleave.
            Sleep(I % 250 == 0 ? 1 : 0);  // let the others run in between
        }
        Right += Own && Counter == 7 + 1000 * (Number + 1);
    });
    Check(Right == 4, std::to_string(Right) + " of 4 threads kept their own count from its first value");
    // The main thread never changed its copy, so it must still be 7.
    Check(Counter == 7, "the main thread's count changed with the others'");
}

// The exception being handled is each thread's own.
void ExceptionsInFlightInManyThreads()
{
    std::atomic<int> Right{0};
    InThreads(4, [&](int Number) {
        const std::string Mine = "thread " + std::to_string(Number);
        bool Own = true;
        // Each round throws, sometimes sleeps while handling, then rethrows the current exception
        // with throw; and checks that the text is this thread's own.
        for (int I = 0; I < 200; ++I) {
            try {
                throw std::runtime_error(Mine);
            } catch (const std::exception&) {
                Sleep(I % 50 == 0 ? 1 : 0);
                try {
                    throw;
                } catch (const std::exception& Again) {
                    Own = Own && Again.what() == Mine;
                }
            }
        }
        // Once everything is handled, no exception may still be in flight on this thread.
        Right += Own && std::uncaught_exceptions() == 0;
    });
    Check(Right == 4, std::to_string(Right) + " of 4 threads kept their own exceptions");
}

void ClocksFollowTheSystem()
{
    using namespace std::chrono;
    auto Last = steady_clock::now();
    bool Steady = true;
    // 10000 readings in a row must never decrease.
    for (int I = 0; I < 10000; ++I) {
        auto Now = steady_clock::now();
        Steady = Steady && Now >= Last;
        Last = Now;
    }
    Check(Steady, "the steady clock went back");
    const ULONGLONG TicksBefore = GetTickCount64();
    const auto Before = steady_clock::now();
    Sleep(200);
    const auto Passed = duration_cast<milliseconds>(steady_clock::now() - Before).count();
    const auto Ticks = static_cast<long long>(GetTickCount64() - TicksBefore);
    // With Ticks at 203, Passed must lie in 150 to 302.
    Check(Passed >= 150 && Passed < Ticks + 100 && Passed > Ticks - 100,
          "200 ms of sleep were " + std::to_string(Passed) + " ms by the steady clock, " + std::to_string(Ticks) +
              " ms by the tick count");

    // Both count whole seconds from 1970, so they may differ by at most 2.
    const long long Clock = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const long long Time = std::time(nullptr);
    Check(Clock >= Time - 2 && Clock <= Time + 2,
          "the system clock says " + std::to_string(Clock) + " s after 1970, the C library " + std::to_string(Time));
}

}  // namespace

// The groups run in order. Each failed check is printed as it happens, and one summary line ends
// the run.
int main()
{
    LibraryErrorsArriveAsTErrorNamingTheOperation();
    StaticsStartOnceInEveryThread();
    ThreadLocalsAreEachThreadsOwn();
    ExceptionsInFlightInManyThreads();
    ClocksFollowTheSystem();
    std::printf("%s: %d checks failed\n", Failures ? "FAILED" : "PASSED", Failures);
    return Failures ? 1 : 0;
}
