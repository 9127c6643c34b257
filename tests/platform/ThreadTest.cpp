/*
 * Tests TThread and TThreadHandle. A worker's Execute runs on its own thread and hands steps to
 * Synchronize, which runs them on the thread that serves messages: here the test's thread, through
 * PumpUntil or a message box's loop. Each test holds a handle, and StopOnExit terminates and waits
 * for the worker so that it outlives nothing it touches. A suspended worker starts no further
 * step. After Terminate an unrun step is skipped and TThreadStopped reaches Execute. A step's
 * exception returns to the worker, and other exceptions that escape Execute go to OnFailure on the
 * message thread.
 */
#include "Thread.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

namespace {

// Serves the user-interface thread's messages until Done() or the time is up.
template <class Predicate>
bool PumpUntil(Predicate Done, int Milliseconds = 10000)
{
    // Unsigned tick differences stay right across the tick count's wraparound.
    DWORD Start = GetTickCount();
    while (!Done()) {
        if (GetTickCount() - Start > static_cast<DWORD>(Milliseconds))
            return false;
        MSG Message;
        while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&Message);
            DispatchMessageA(&Message);
        }
        Sleep(1);
    }
    return true;
}

void PumpFor(int Milliseconds)
{
    // Done never holds, so this serves messages for the whole time and drops the false result.
    PumpUntil([] { return false; }, Milliseconds);
}

// Stops a worker and waits for it when a test ends, however it ends, so
// that no worker outlives the objects of its test.
struct StopOnExit {
    TThreadHandle& Handle;
    ~StopOnExit()
    {
        // Terminate comes first so that a suspended worker is released; otherwise WaitFor could
        // block forever.
        Handle.Terminate();
        Handle.WaitFor();
    }
};

// A worker of a given number of steps, each recording where it ran.
class CountingThread : public TThread {
public:
    explicit CountingThread(int Steps, std::atomic<bool>* Destroyed = nullptr) : Steps(Steps), Destroyed(Destroyed) {}
    ~CountingThread() override
    {
        if (Destroyed)
            *Destroyed = true;
    }

    int Steps;
    std::atomic<bool>* Destroyed;
    std::vector<DWORD> RanOn;  // touched only inside steps
    std::atomic<int> Done{0};
    std::atomic<bool> StoppedSeen{false};
    // Runs inside each step with the step's index; by default it does nothing.
    std::function<void(int)> Inside = [](int) {};

protected:
    void Execute() override
    {
        try {
            for (int I = 0; I < Steps; ++I) {
                Synchronize([&] {
                    RanOn.push_back(GetCurrentThreadId());
                    Inside(I);
                });
                ++Done;
            }
        } catch (const TThreadStopped&) {
            // Rethrown so the stop still ends Execute as TThreadStopped.
            StoppedSeen = true;
            throw;
        }
    }
};

TEST(Thread, StepsRunOnTheUserInterfaceThreadInOrder)
{
    CountingThread Worker(5);
    TThreadHandle Handle = Worker.Handle();
    StopOnExit Guard{Handle};
    Worker.Start();
    // Steps run only while this thread serves messages, so the pump is what lets the worker
    // finish.
    ASSERT_TRUE(PumpUntil([&] { return Handle.Ended(); }));
    ASSERT_EQ(Worker.RanOn.size(), 5u);
    for (DWORD Id : Worker.RanOn)
        EXPECT_EQ(Id, GetCurrentThreadId());
    EXPECT_EQ(Worker.Done, 5);
}

// The message box of the next test closes itself once the worker has ended.
TThreadHandle* Watched;
// TIMERPROC gets no user data, hence the global Watched.
void CALLBACK CloseBoxWhenEnded(HWND, UINT, UINT_PTR, DWORD)
{
    if (!Watched->Ended())
        return;
    if (HWND Box = FindWindowA(nullptr, "ThreadTest box"))
        PostMessageA(Box, WM_COMMAND, IDOK, 0);
}

TEST(Thread, StepsRunInsideAMessageBoxLoop)
{
    CountingThread Worker(3);
    TThreadHandle Handle = Worker.Handle();
    StopOnExit Guard{Handle};
    Watched = &Handle;
    // A timer with no window is served by whatever loop dispatches this thread's messages, here
    // the message box's.
    UINT_PTR Timer = SetTimer(nullptr, 0, 20, CloseBoxWhenEnded);
    Worker.Start();
    MessageBoxA(nullptr, "Waiting for the worker", "ThreadTest box", MB_OK);
    KillTimer(nullptr, Timer);
    EXPECT_TRUE(Handle.Ended());
    EXPECT_EQ(Worker.RanOn.size(), 3u);
}

TEST(Thread, SuspendPausesBeforeTheNextStepAndResumeGoesOn)
{
    CountingThread Worker(3);
    TThreadHandle Handle = Worker.Handle();
    StopOnExit Guard{Handle};
    // Step 0 suspends the handle while the step is still running; step 1 must then not begin.
    Worker.Inside = [&](int I) {
        if (I == 0)
            Handle.Suspend();
    };
    Worker.Start();
    ASSERT_TRUE(PumpUntil([&] { return Worker.Done == 1; }));
    PumpFor(300);
    EXPECT_EQ(Worker.RanOn.size(), 1u) << "no step may start while suspended";
    Handle.Resume();
    ASSERT_TRUE(PumpUntil([&] { return Handle.Ended(); }));
    EXPECT_EQ(Worker.RanOn.size(), 3u);
}

TEST(Thread, TerminateReleasesASuspendedWorkerThatFreesItself)
{
    std::atomic<bool> Destroyed{false};
    // Allocated with new and given no StopOnExit, because FreeOnTerminate deletes it at the end.
    auto* Worker = new CountingThread(3, &Destroyed);
    Worker->FreeOnTerminate = true;
    TThreadHandle Handle = Worker->Handle();
    Worker->Inside = [&](int) { Handle.Suspend(); };
    Worker->Start();
    ASSERT_TRUE(PumpUntil([&] { return Worker->Done == 1; }));
    // Terminate releases the suspended worker. After WaitFor the object has freed itself, and only
    // Handle is used from here on.
    Handle.Terminate();
    Handle.WaitFor();
    EXPECT_TRUE(Destroyed);
    // The object is gone; its handle still answers, and stopping it again is harmless.
    EXPECT_TRUE(Handle.Ended());
    Handle.Terminate();
    Handle.Resume();
    Handle.WaitFor();
}

TEST(Thread, AStepNotYetStartedNeverRunsAfterTerminate)
{
    CountingThread Worker(1);
    TThreadHandle Handle = Worker.Handle();
    StopOnExit Guard{Handle};
    Worker.Start();
    // The step is posted but this thread serves no messages yet.
    Sleep(200);
    Handle.Terminate();
    Handle.WaitFor();  // serves the posted step's message: it is skipped
    // Leftover messages are served to show that the skipped step does not run late.
    PumpFor(100);
    EXPECT_TRUE(Worker.RanOn.empty());
    EXPECT_TRUE(Worker.StoppedSeen);
}

class ThrowingThread : public TThread {
public:
    std::atomic<bool> Caught{false};

protected:
    void Execute() override
    {
        try {
            // The step throws on the message thread. The same exception, text intact, must come
            // out of Synchronize in the worker.
            Synchronize([] { throw std::runtime_error("Cannot open Setup.d01"); });
        } catch (const std::runtime_error& Error) {
            Caught = std::string(Error.what()) == "Cannot open Setup.d01";
        }
    }
};

TEST(Thread, AnExceptionOfAStepIsThrownInTheWorker)
{
    ThrowingThread Worker;
    TThreadHandle Handle = Worker.Handle();
    StopOnExit Guard{Handle};
    Worker.Start();
    ASSERT_TRUE(PumpUntil([&] { return Handle.Ended(); }));
    EXPECT_TRUE(Worker.Caught);
}

// A body that lets Escaping out, after one step.
class EscapingThread : public TThread {
public:
    explicit EscapingThread(std::function<void()> Escaping) : Escaping(std::move(Escaping)) {}

protected:
    void Execute() override
    {
        Synchronize([] {});
        Escaping();
    }

private:
    std::function<void()> Escaping;
};

TEST(Thread, WhatEscapesTheBodyIsReportedOnTheUserInterfaceThread)
{
    // A std::exception's text is reported; anything else is classed as "Unknown error" by the
    // OnFailure below. A stop and a normal end bring no report.
    struct Case {
        const char* Name;
        std::function<void()> Escaping;
        std::string Reported;  // "" for no report
    } Cases[] = {
        {"an error", [] { throw std::runtime_error("Could not read Setup.d02"); }, "Could not read Setup.d02"},
        {"anything else", [] { throw 7; }, "Unknown error"},
        {"the stop it was asked for", [] { throw TThreadStopped{}; }, ""},
        {"nothing", [] {}, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Worker = new EscapingThread(C.Escaping);
        Worker->FreeOnTerminate = true;
        std::vector<std::string> Reports;
        DWORD ReportedOn = 0;
        // The escaped exception arrives as an exception_ptr and is rethrown to sort it by type.
        Worker->OnFailure = [&](const std::exception_ptr& Error) {
            ReportedOn = GetCurrentThreadId();
            try {
                std::rethrow_exception(Error);
            } catch (const std::exception& E) {
                Reports.push_back(E.what());
            } catch (...) {
                Reports.push_back("Unknown error");
            }
        };
        TThreadHandle Handle = Worker->Handle();
        StopOnExit Guard{Handle};
        Worker->Start();
        ASSERT_TRUE(PumpUntil([&] { return Handle.Ended(); }));
        if (C.Reported.empty()) {
            // A report is posted before Ended can be seen: one pass over
            // the queue shows that none came.
            MSG Message;
            while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&Message);
            EXPECT_TRUE(Reports.empty());
            continue;
        }
        // The report may still be queued after Ended turns true, so messages are served until it
        // comes.
        ASSERT_TRUE(PumpUntil([&] { return !Reports.empty(); }));
        EXPECT_EQ(Reports, std::vector<std::string>{C.Reported});
        EXPECT_EQ(ReportedOn, GetCurrentThreadId());
    }
}

}  // namespace
