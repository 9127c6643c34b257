#pragma once
// A 128-bit checksum of a byte stream (XXH3, 128 bits), written as 32 hex
// digits, most significant first: the form the common xxhsum tool prints
// and checks with -H2, so a medium can be checked without our programs.
#include <cstddef>
#include <memory>
#include <string>

class TChecksum {
public:
    TChecksum();
    ~TChecksum();
    TChecksum(const TChecksum&) = delete;
    TChecksum& operator=(const TChecksum&) = delete;

    void Update(const char* Data, std::size_t Size);
    // Of everything given so far; Update may go on after it.
    std::string Hex() const;

private:
    struct TState;
    std::unique_ptr<TState> State;
};
