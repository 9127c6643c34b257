/*
 * Wraps an XXH3 128-bit streaming state in a private TState that each TChecksum owns, and renders
 * the digest as 32 lowercase hex digits.
 */
#include "Checksum.h"

#include "Xxh3.h"

#include <new>

struct TChecksum::TState {
    TState() : Hash(XXH3_createState())
    {
        // A null state means XXH3 could not allocate, so construction fails rather than leave
        // Update a null pointer.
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
    UpdateXxh3(State->Hash, Data, Size);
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
