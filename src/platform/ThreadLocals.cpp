// Storage of the compiler's emulated thread-local variables (the exception
// handling's per-thread state among them), on a fibre-local slot of the
// system. The library's own version keeps them through the POSIX thread
// layer, which brought some 20 KB of it into each program; the slot's
// callback frees a thread's variables when the thread ends. Linked into the
// programs as an object, so that the linker never takes the library's version.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// As the compiler lays it out for each thread-local variable.
struct TEmulatedLocal {
    std::size_t Size;
    std::size_t Align;
    std::uintptr_t Index;  // 0 until the variable is first used, then its place + 1
    const void* Initial;   // its first value, or none for zeros
};

// One thread's variables are an array of pointers: its first element holds
// the count of places after it, place I the variable of Index I or nothing.
using TThreadLocals = void*;

std::uintptr_t& CountOf(TThreadLocals* Locals)
{
    return *reinterpret_cast<std::uintptr_t*>(Locals);
}

SRWLOCK IndexLock = SRWLOCK_INIT;
std::uintptr_t IndexCount = 0;
DWORD Slot = FLS_OUT_OF_INDEXES;

void WINAPI FreeThreadLocals(void* Data)
{
    auto* Locals = static_cast<TThreadLocals*>(Data);
    if (!Locals)
        return;
    for (std::uintptr_t I = 1; I <= CountOf(Locals); ++I)
        if (Locals[I])
            std::free(static_cast<void**>(Locals[I])[-1]);
    std::free(Locals);
}

std::uintptr_t IndexOf(TEmulatedLocal* Local)
{
    std::uintptr_t Index = __atomic_load_n(&Local->Index, __ATOMIC_ACQUIRE);
    if (Index)
        return Index;
    AcquireSRWLockExclusive(&IndexLock);
    if (Slot == FLS_OUT_OF_INDEXES)
        Slot = FlsAlloc(FreeThreadLocals);
    if (Slot == FLS_OUT_OF_INDEXES)
        std::abort();
    Index = Local->Index;
    if (!Index) {
        Index = ++IndexCount;
        __atomic_store_n(&Local->Index, Index, __ATOMIC_RELEASE);
    }
    ReleaseSRWLockExclusive(&IndexLock);
    return Index;
}

// The variable's own block, aligned, its first value in it; the allocation's
// start is kept just before it.
void* MakeLocal(const TEmulatedLocal* Local)
{
    std::size_t Align = Local->Align < sizeof(void*) ? sizeof(void*) : Local->Align;
    void* Block = std::malloc(Local->Size + Align + sizeof(void*));
    if (!Block)
        std::abort();
    auto At = (reinterpret_cast<std::uintptr_t>(Block) + sizeof(void*) + Align - 1) & ~(Align - 1);
    void* Value = reinterpret_cast<void*>(At);
    static_cast<void**>(Value)[-1] = Block;
    if (Local->Initial)
        std::memcpy(Value, Local->Initial, Local->Size);
    else
        std::memset(Value, 0, Local->Size);
    return Value;
}

}  // namespace

extern "C" void* __emutls_get_address(TEmulatedLocal* Local)
{
    const std::uintptr_t Index = IndexOf(Local);
    auto* Locals = static_cast<TThreadLocals*>(FlsGetValue(Slot));
    const std::uintptr_t Had = Locals ? CountOf(Locals) : 0;
    if (Had < Index) {
        // Room for every variable known so far, and some to come.
        const std::uintptr_t Count = Index + 16;
        auto* Grown = static_cast<TThreadLocals*>(std::realloc(Locals, (Count + 1) * sizeof(void*)));
        if (!Grown)
            std::abort();
        std::memset(Grown + 1 + Had, 0, (Count - Had) * sizeof(void*));
        CountOf(Grown) = Count;
        Locals = Grown;
        FlsSetValue(Slot, Locals);
    }
    void*& Place = Locals[Index];
    if (!Place)
        Place = MakeLocal(Local);
    return Place;
}
