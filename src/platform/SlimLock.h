#pragma once
// A lock and a condition over the system's slim reader/writer lock and
// condition variable, for std::lock_guard and std::unique_lock.
//
// The thread library's own std::mutex and std::condition_variable wait on
// kernel semaphores; under Wine every wait and every wake is then a round
// trip to the server, about ten times the cost of these (measured on the
// worker's handovers, which wait and wake once each).
#include <windows.h>

#include <chrono>
#include <mutex>

class TSlimLock {
public:
    TSlimLock() = default;
    TSlimLock(const TSlimLock&) = delete;
    TSlimLock& operator=(const TSlimLock&) = delete;

    void lock() { AcquireSRWLockExclusive(&Lock); }
    bool try_lock() { return TryAcquireSRWLockExclusive(&Lock) != 0; }
    void unlock() { ReleaseSRWLockExclusive(&Lock); }
    SRWLOCK* Native() { return &Lock; }

private:
    SRWLOCK Lock = SRWLOCK_INIT;
};

class TSlimCondition {
public:
    TSlimCondition() = default;
    TSlimCondition(const TSlimCondition&) = delete;
    TSlimCondition& operator=(const TSlimCondition&) = delete;

    // Until Ready() holds; Guard is held whenever Ready is asked.
    template <class Predicate>
    void Wait(std::unique_lock<TSlimLock>& Guard, Predicate Ready)
    {
        while (!Ready())
            SleepConditionVariableSRW(&Condition, Guard.mutex()->Native(), INFINITE, 0);
    }
    // The same for at most Limit; what Ready() says at the end.
    template <class Predicate>
    bool WaitFor(std::unique_lock<TSlimLock>& Guard, std::chrono::milliseconds Limit, Predicate Ready)
    {
        const auto Until = std::chrono::steady_clock::now() + Limit;
        while (!Ready()) {
            auto Left = std::chrono::ceil<std::chrono::milliseconds>(Until - std::chrono::steady_clock::now());
            if (Left.count() <= 0)
                return Ready();
            SleepConditionVariableSRW(&Condition, Guard.mutex()->Native(), static_cast<DWORD>(Left.count()), 0);
        }
        return true;
    }
    void NotifyAll() { WakeAllConditionVariable(&Condition); }

private:
    CONDITION_VARIABLE Condition = CONDITION_VARIABLE_INIT;
};
