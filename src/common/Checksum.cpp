#include "Checksum.h"

// XXH3 compiled into this unit, with the streaming update in one variant per
// vector unit and the widest one that the processor and the system support
// chosen at the first checksum. The library's own dispatcher would bring
// every XXH3 function in every variant; the checksum needs only this one.
#if defined(__i386__) || defined(__x86_64__)
#define XXH_X86DISPATCH
#define XXH_DISPATCH_AVX2 1
#define XXH_TARGET_SSE2 __attribute__((__target__("sse2")))
#define XXH_TARGET_AVX2 __attribute__((__target__("avx2")))
#include <immintrin.h>
#endif
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <new>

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

struct TChecksum::TState {
    TState() : Hash(XXH3_createState())
    {
        if (!Hash)
            throw std::bad_alloc();
        XXH3_128bits_reset(Hash);
    }
    ~TState() { XXH3_freeState(Hash); }
    XXH3_state_t* Hash;
};

TChecksum::TChecksum() : State(std::make_unique<TState>()) {}

TChecksum::~TChecksum() = default;

void TChecksum::Update(const char* Data, std::size_t Size)
{
    static const TUpdate Chosen = ChooseUpdate();
    Chosen(State->Hash, Data, Size);
}

std::string TChecksum::Hex() const
{
    XXH128_canonical_t Canonical;
    XXH128_canonicalFromHash(&Canonical, XXH3_128bits_digest(State->Hash));
    static const char Digits[] = "0123456789abcdef";
    std::string Text;
    for (unsigned char Byte : Canonical.digest) {
        Text += Digits[Byte >> 4];
        Text += Digits[Byte & 15];
    }
    return Text;
}
