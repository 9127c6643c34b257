#include "Xxh3.h"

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

// The compiler's own test of the processor also asks the system whether it
// saves the AVX registers on a thread switch.
TUpdate ChooseUpdate()
{
#if defined(__i386__) || defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return UpdateAvx2;
    if (__builtin_cpu_supports("sse2"))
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
