// The standard library's clocks, read from the system directly. The
// library's versions go through the POSIX thread layer's clock_gettime,
// which brought that layer's whole thread code (some 28 KB of each program)
// with it. Linked into the programs as an object, so that the linker never
// takes the library's versions.
#include <windows.h>

#include <chrono>
#include <cstdint>

namespace {

// Fixed while the system runs; asked once, not at every reading (the copy
// loop reads the clock for every piece).
std::int64_t CounterFrequency()
{
    LARGE_INTEGER Frequency;
    QueryPerformanceFrequency(&Frequency);
    return Frequency.QuadPart;
}

}  // namespace

namespace std::chrono {
inline namespace _V2 {

steady_clock::time_point steady_clock::now() noexcept
{
    // Neither call fails on the systems the programs run on.
    static const std::int64_t PerSecond = CounterFrequency();
    LARGE_INTEGER Count;
    QueryPerformanceCounter(&Count);
    const std::int64_t Ticks = Count.QuadPart;
    const std::int64_t Nanoseconds = Ticks / PerSecond * 1000000000 + Ticks % PerSecond * 1000000000 / PerSecond;
    return time_point(nanoseconds(Nanoseconds));
}

system_clock::time_point system_clock::now() noexcept
{
    // 100-nanosecond steps since 1601; the clock counts from 1970.
    constexpr std::int64_t From1601To1970 = 116444736000000000;
    FILETIME Now;
    GetSystemTimeAsFileTime(&Now);
    const std::int64_t Steps = (static_cast<std::int64_t>(Now.dwHighDateTime) << 32) | Now.dwLowDateTime;
    return time_point(nanoseconds((Steps - From1601To1970) * 100));
}

}  // namespace _V2
}  // namespace std::chrono
