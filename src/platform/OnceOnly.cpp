// The runtime's once-only starts, on the system's slim lock and condition
// variable: function-local statics, and the unwinder's tables (through
// pthread_once, the one POSIX thread call the unwinder makes beside its
// mutex). The library's versions wait through the POSIX thread layer, whose
// thread code (some 28 KB of each program) came in for these alone. Linked
// into the programs as an object, so that the linker never takes the
// library's versions.
#include <windows.h>

#include <cstdint>

namespace {

SRWLOCK GuardLock = SRWLOCK_INIT;
CONDITION_VARIABLE GuardChanged = CONDITION_VARIABLE_INIT;

// A static's guard: the compiler tests its first byte before it calls here;
// the second marks a start under way in some thread.
unsigned char* Done(std::uint64_t* Guard)
{
    return reinterpret_cast<unsigned char*>(Guard);
}

unsigned char* Starting(std::uint64_t* Guard)
{
    return reinterpret_cast<unsigned char*>(Guard) + 1;
}

// Ends a start, made or given up, and wakes whoever waits for one.
void EndStart(std::uint64_t* Guard, bool Made)
{
    AcquireSRWLockExclusive(&GuardLock);
    if (Made)
        __atomic_store_n(Done(Guard), 1, __ATOMIC_RELEASE);
    *Starting(Guard) = 0;
    ReleaseSRWLockExclusive(&GuardLock);
    WakeAllConditionVariable(&GuardChanged);
}

}  // namespace

// 1: the caller makes the static, then calls __cxa_guard_release (or
// __cxa_guard_abort when its making throws); 0: it is made.
extern "C" int __cxa_guard_acquire(std::uint64_t* Guard)
{
    if (__atomic_load_n(Done(Guard), __ATOMIC_ACQUIRE))
        return 0;
    AcquireSRWLockExclusive(&GuardLock);
    int Result = 1;
    for (;;) {
        if (__atomic_load_n(Done(Guard), __ATOMIC_ACQUIRE)) {
            Result = 0;
            break;
        }
        if (!*Starting(Guard)) {
            *Starting(Guard) = 1;
            break;
        }
        SleepConditionVariableSRW(&GuardChanged, &GuardLock, INFINITE, 0);
    }
    ReleaseSRWLockExclusive(&GuardLock);
    return Result;
}

extern "C" void __cxa_guard_release(std::uint64_t* Guard)
{
    EndStart(Guard, true);
}

extern "C" void __cxa_guard_abort(std::uint64_t* Guard)
{
    EndStart(Guard, false);
}

// The unwinder's once-only start; Once is 0 before it, 1 while it runs and 2
// after. The start cannot throw.
extern "C" int pthread_once(long* Once, void (*Start)())
{
    if (__atomic_load_n(Once, __ATOMIC_ACQUIRE) == 2)
        return 0;
    AcquireSRWLockExclusive(&GuardLock);
    while (*Once == 1)
        SleepConditionVariableSRW(&GuardChanged, &GuardLock, INFINITE, 0);
    const bool Mine = *Once == 0;
    if (Mine)
        *Once = 1;
    ReleaseSRWLockExclusive(&GuardLock);
    if (!Mine)
        return 0;
    Start();
    AcquireSRWLockExclusive(&GuardLock);
    __atomic_store_n(Once, 2, __ATOMIC_RELEASE);
    ReleaseSRWLockExclusive(&GuardLock);
    WakeAllConditionVariable(&GuardChanged);
    return 0;
}
