#include "Thread.h"

#include "ErrorBoundary.h"
#include "Win32Error.h"

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr UINT RunStepMessage = WM_APP + 0x5E;
constexpr UINT BodyFailedMessage = WM_APP + 0x5F;
const char* const SyncWindowClass = "LexovantSyncWindow";

LRESULT CALLBACK SyncWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

// The message-only window of one user-interface thread, made on first use
// by each thread that creates workers. Steps posted to it run in whatever
// loop the thread is in; the system destroys it with its thread. (Kept in the
// system's thread storage: a thread_local object with a destructor brings the
// library's thread-exit machinery with it.)
HWND SyncWindowOfThisThread()
{
    static const DWORD Slot = TlsAlloc();
    if (Slot == TLS_OUT_OF_INDEXES)
        ThrowLastError("Cannot create the window that serves worker threads", "TlsAlloc");
    if (auto Window = static_cast<HWND>(TlsGetValue(Slot)))
        return Window;
    WNDCLASSA Class{};
    Class.lpfnWndProc = SyncWindowProc;
    Class.hInstance = GetModuleHandleA(nullptr);
    Class.lpszClassName = SyncWindowClass;
    RegisterClassA(&Class);  // fails harmlessly when already registered
    HWND Window = CreateWindowExA(0, SyncWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Class.hInstance,
                                  nullptr);
    if (!Window)
        ThrowLastError("Cannot create the window that serves worker threads", "CreateWindowExA");
    TlsSetValue(Slot, Window);
    return Window;
}

// The system's own thread, lock and condition rather than the standard
// library's: those raise std::system_error, which brings some 40 KB of the
// library's older string code into the program.
class TLocked {
public:
    explicit TLocked(SRWLOCK& Lock) : Lock(Lock) { AcquireSRWLockExclusive(&Lock); }
    ~TLocked() { ReleaseSRWLockExclusive(&Lock); }
    TLocked(const TLocked&) = delete;
    TLocked& operator=(const TLocked&) = delete;

private:
    SRWLOCK& Lock;
};

}  // namespace

class TThreadControl {
public:
    enum class StepState { None, Pending, Running, Done };

    explicit TThreadControl(HWND SyncWindow, DWORD UiThreadId) : SyncWindow(SyncWindow), UiThreadId(UiThreadId) {}

    const HWND SyncWindow;
    const DWORD UiThreadId;

    SRWLOCK Lock = SRWLOCK_INIT;
    CONDITION_VARIABLE Changed = CONDITION_VARIABLE_INIT;
    bool Suspended = false;
    bool Terminated = false;
    bool Ended = false;
    StepState State = StepState::None;
    const std::function<void()>* Step = nullptr;
    std::exception_ptr StepError;
    // What the body let escape, until the user-interface thread reports it.
    std::exception_ptr BodyError;
    std::function<void(const std::exception_ptr&)> OnFailure;

    // One of the flags above, read or changed under the lock; every change
    // wakes the waiters, which test their own conditions again.
    bool Get(bool TThreadControl::*Flag)
    {
        TLocked Guard(Lock);
        return this->*Flag;
    }
    void Set(bool TThreadControl::*Flag, bool Value)
    {
        TLocked Guard(Lock);
        this->*Flag = Value;
        WakeAllConditionVariable(&Changed);
    }

    // Under the lock: waits until Ready holds, or at most Milliseconds;
    // whether it holds.
    template <typename TCondition>
    bool Wait(TCondition Ready, DWORD Milliseconds = INFINITE)
    {
        if (Milliseconds == INFINITE) {
            while (!Ready())
                SleepConditionVariableSRW(&Changed, &Lock, INFINITE, 0);
            return true;
        }
        if (!Ready())
            SleepConditionVariableSRW(&Changed, &Lock, Milliseconds, 0);
        return Ready();
    }

    // On the user-interface thread: runs the pending step unless the worker
    // gave up waiting for it.
    void RunPendingStep()
    {
        const std::function<void()>* Current;
        {
            TLocked Guard(Lock);
            if (State != StepState::Pending)
                return;
            State = StepState::Running;
            Current = Step;
        }
        std::exception_ptr Error;
        try {
            (*Current)();
        } catch (...) {
            Error = std::current_exception();
        }
        TLocked Guard(Lock);
        StepError = Error;
        State = StepState::Done;
        WakeAllConditionVariable(&Changed);
    }

    // On the user-interface thread: the body's error to OnFailure, or to
    // the error box when there is none.
    void ReportBodyError()
    {
        std::exception_ptr Error;
        {
            TLocked Guard(Lock);
            Error = std::exchange(BodyError, nullptr);
        }
        if (!Error)
            return;
        if (OnFailure)
            ShowingErrors([&] { OnFailure(Error); });
        else
            ShowException(Error);
    }
};

namespace {

LRESULT CALLBACK SyncWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message != RunStepMessage && Message != BodyFailedMessage)
        return DefWindowProcA(Window, Message, WParam, LParam);
    // The message carries its own reference, so the control block outlives
    // a worker that ended meanwhile.
    std::unique_ptr<std::shared_ptr<TThreadControl>> Control(reinterpret_cast<std::shared_ptr<TThreadControl>*>(LParam));
    if (Message == RunStepMessage)
        (*Control)->RunPendingStep();
    else
        (*Control)->ReportBodyError();
    return 0;
}

}  // namespace

TThread::TThread()
    : Control(std::make_shared<TThreadControl>(SyncWindowOfThisThread(), GetCurrentThreadId()))
{
}

TThread::~TThread() = default;

// What a new worker thread is given.
struct TThreadStart {
    TThread* Self;
    std::shared_ptr<TThreadControl> Control;

    static DWORD WINAPI Entry(void* Parameter)
    {
        std::unique_ptr<TThreadStart> Start(static_cast<TThreadStart*>(Parameter));
        TThread::Run(Start->Self, std::move(Start->Control));
        return 0;
    }
};

void TThread::Start()
{
    Control->OnFailure = std::move(OnFailure);
    auto* Arguments = new TThreadStart{this, Control};
    HANDLE Worker = CreateThread(nullptr, 0, &TThreadStart::Entry, Arguments, 0, nullptr);
    if (!Worker) {
        delete Arguments;
        ThrowLastError("Could not start a worker thread", "CreateThread");
    }
    CloseHandle(Worker);  // the worker runs on its own; the handle says when it ends
}

void TThread::Run(TThread* Self, std::shared_ptr<TThreadControl> Control)
{
    std::exception_ptr Error;
    try {
        Self->Execute();
    } catch (const TThreadStopped&) {
        // The body ended as asked.
    } catch (...) {
        // Anything else must not take the process down, nor pass unseen:
        // it is reported on the user-interface thread.
        Error = std::current_exception();
    }
    if (Self->FreeOnTerminate)
        delete Self;
    TLocked Guard(Control->Lock);
    Control->Ended = true;
    WakeAllConditionVariable(&Control->Changed);
    // Posted before the lock goes: whoever sees Ended finds the report
    // already in the queue.
    if (Error) {
        Control->BodyError = Error;
        auto* Message = new std::shared_ptr<TThreadControl>(Control);
        if (!PostMessageA(Control->SyncWindow, BodyFailedMessage, 0, reinterpret_cast<LPARAM>(Message)))
            delete Message;  // the user-interface thread has gone: nobody is left to tell
    }
}

bool TThread::Terminated() const
{
    return Control->Get(&TThreadControl::Terminated);
}

void TThread::Synchronize(const std::function<void()>& Step)
{
    TLocked Guard(Control->Lock);
    Control->Wait([&] { return !Control->Suspended || Control->Terminated; });
    if (Control->Terminated)
        throw TThreadStopped{};
    Control->Step = &Step;
    Control->StepError = nullptr;
    Control->State = TThreadControl::StepState::Pending;
    auto* Message = new std::shared_ptr<TThreadControl>(Control);
    if (!PostMessageA(Control->SyncWindow, RunStepMessage, 0, reinterpret_cast<LPARAM>(Message))) {
        delete Message;
        Control->State = TThreadControl::StepState::None;
        throw TThreadStopped{};
    }
    Control->Wait([&] {
        return Control->State == TThreadControl::StepState::Done ||
               (Control->State == TThreadControl::StepState::Pending && Control->Terminated);
    });
    if (Control->State == TThreadControl::StepState::Pending) {
        // Stopped before the step began: it never will.
        Control->State = TThreadControl::StepState::None;
        throw TThreadStopped{};
    }
    Control->State = TThreadControl::StepState::None;
    if (std::exception_ptr Error = std::exchange(Control->StepError, nullptr))
        std::rethrow_exception(Error);
}

void TThreadHandle::Suspend()
{
    Control->Set(&TThreadControl::Suspended, true);
}

void TThreadHandle::Resume()
{
    Control->Set(&TThreadControl::Suspended, false);
}

bool TThreadHandle::Suspended() const
{
    return Control->Get(&TThreadControl::Suspended);
}

void TThreadHandle::Terminate()
{
    Control->Set(&TThreadControl::Terminated, true);
}

bool TThreadHandle::Ended() const
{
    return Control->Get(&TThreadControl::Ended);
}

void TThreadHandle::WaitFor()
{
    // On the user-interface thread the worker may be waiting for a step:
    // keep serving them until it ends.
    bool OnUiThread = GetCurrentThreadId() == Control->UiThreadId;
    for (;;) {
        {
            TLocked Guard(Control->Lock);
            if (Control->Wait([&] { return Control->Ended; }, OnUiThread ? 10 : INFINITE))
                return;
        }
        MSG Message;
        while (PeekMessageA(&Message, Control->SyncWindow, RunStepMessage, RunStepMessage, PM_REMOVE))
            DispatchMessageA(&Message);
    }
}
