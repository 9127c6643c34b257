#pragma once
// A fuzz input as a medium: a flags byte, three cut lengths, then the bytes
// of up to four volumes, cut at those lengths. Flags bit 0 is left to the
// target; bits 1-2 choose the checksum list beside the volumes: none, one
// that matches every volume, one whose sum for Setup.d01 is wrong, one that
// does not name Setup.d01.
#include "Checksum.h"
#include "ChecksumList.h"
#include "MemoryFiles.h"
#include "Unit_Paths.h"
#include "VolumeChain.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

enum class TListKind { None, Matching, WrongFirst, WithoutFirst };

struct TFuzzMedium {
    std::uint8_t Flags = 0;
    TListKind List = TListKind::None;
};

constexpr int FuzzVolumeCount = 4;
constexpr std::size_t FuzzMediumHeader = 1 + FuzzVolumeCount - 1;

inline std::string FuzzSumOf(const std::string& Bytes)
{
    TChecksum Sum;
    Sum.Update(Bytes.data(), Bytes.size());
    return Sum.Hex();
}

// Writes the volumes and the list into Dir ("" for the current directory);
// Size must be at least FuzzMediumHeader.
inline TFuzzMedium PlaceFuzzMedium(MemoryFiles& Files, const std::string& Dir, const std::uint8_t* Data,
                                   std::size_t Size)
{
    TFuzzMedium Medium{Data[0], static_cast<TListKind>((Data[0] >> 1) & 3)};
    std::vector<TVolumeSum> Sums;
    std::size_t At = FuzzMediumHeader;
    for (int I = 0; I < FuzzVolumeCount; ++I) {
        std::size_t Length = I + 1 < FuzzVolumeCount ? std::min<std::size_t>(Data[1 + I], Size - At) : Size - At;
        const std::string Name = VolumeFileName(I + 1);
        const std::string Bytes(reinterpret_cast<const char*>(Data) + At, Length);
        Files.Files[CombinePath(Dir, Name)] = Bytes;
        At += Length;
        if (Medium.List == TListKind::None)
            continue;
        std::string Hex = FuzzSumOf(Bytes);
        if (I == 0 && Medium.List == TListKind::WithoutFirst)
            continue;
        if (I == 0 && Medium.List == TListKind::WrongFirst)
            Hex[0] = Hex[0] == '0' ? '1' : '0';
        Sums.push_back({Name, Hex});
    }
    if (Medium.List != TListKind::None)
        Files.Files[CombinePath(Dir, ChecksumListName)] = FormatChecksumList(Sums);
    return Medium;
}
