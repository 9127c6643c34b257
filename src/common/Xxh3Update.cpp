#include "Xxh3.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

using TUpdate = XXH_errorcode (*)(XXH3_state_t*, const void*, std::size_t);

XXH_errorcode UpdateScalar(XXH3_state_t* State, const void* Data, std::size_t Size)
{
    return XXH3_update(State, static_cast<const xxh_u8*>(Data), Size, XXH3_accumulate_512_scalar,
                       XXH3_scrambleAcc_scalar);
}

#if defined(__i386__) || defined(__x86_64__)
XXH_TARGET_SSE2 XXH_errorcode UpdateSse2(XXH3_state_t* State, const void* Data, std::size_t Size)
{
    return XXH3_update(State, static_cast<const xxh_u8*>(Data), Size, XXH3_accumulate_512_sse2,
                       XXH3_scrambleAcc_sse2);
}

XXH_TARGET_AVX2 XXH_errorcode UpdateAvx2(XXH3_state_t* State, const void* Data, std::size_t Size)
{
    return XXH3_update(State, static_cast<const xxh_u8*>(Data), Size, XXH3_accumulate_512_avx2,
                       XXH3_scrambleAcc_avx2);
}
#endif

#if defined(__i386__) || defined(__x86_64__)
// The processor's own answers, asked directly: the compiler's general test
// of every feature is larger than the whole of this file. AVX2 also needs the
// system to save the AVX registers on a thread switch (OSXSAVE, then XCR0's
// SSE and AVX state bits).
bool HasSse2()
{
    unsigned A, B, C, D;
    return __get_cpuid(1, &A, &B, &C, &D) && (D & bit_SSE2);
}

bool HasAvx2()
{
    unsigned A, B, C, D;
    if (!__get_cpuid(1, &A, &B, &C, &D) || !(C & bit_OSXSAVE) || !(C & bit_AVX))
        return false;
    unsigned Low, High;
    __asm__("xgetbv" : "=a"(Low), "=d"(High) : "c"(0));
    if ((Low & 6) != 6)
        return false;
    return __get_cpuid_count(7, 0, &A, &B, &C, &D) && (B & bit_AVX2);
}
#endif

TUpdate ChooseUpdate()
{
#if defined(__i386__) || defined(__x86_64__)
    if (HasAvx2())
        return UpdateAvx2;
    if (HasSse2())
        return UpdateSse2;
#endif
    return UpdateScalar;
}

}  // namespace

XXH_errorcode UpdateXxh3(XXH3_state_t* State, const void* Data, std::size_t Size)
{
    static const TUpdate Chosen = ChooseUpdate();
    return Chosen(State, Data, Size);
}
