#pragma once
// XXH3 compiled inline into the checksum's units, and its streaming update
// with the widest vector unit that the processor and the system support.
#if defined(__i386__) || defined(__x86_64__)
#define XXH_X86DISPATCH
#define XXH_DISPATCH_AVX2 1
#define XXH_TARGET_SSE2 __attribute__((__target__("sse2")))
#define XXH_TARGET_AVX2 __attribute__((__target__("avx2")))
#include <immintrin.h>
#endif
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cstddef>

// XXH3_128bits_update in a scalar, an SSE2 or an AVX2 variant, chosen at the
// first call. The library's own dispatcher would bring every XXH3 function
// in every variant; the checksum needs only this one.
XXH_errorcode UpdateXxh3(XXH3_state_t* State, const void* Data, std::size_t Size);
