#pragma once
// The medium's checksum list, Setup.xxh128 beside the volumes: a line per
// volume, "<32 hex digits>  <file name>" with LF line ends, the form that
// the common xxhsum tool writes with -H2 and checks with -c. A medium
// without the list is read as before.
#include "Error.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

inline const std::string ChecksumListName = "Setup.xxh128";

class ChecksumListError : public TError {
public:
    using TError::TError;
};

struct TVolumeSum {
    std::string Name;
    std::string Hex;  // 32 lower-case hex digits
};

// The list's text for these volumes, in their order.
std::string FormatChecksumList(const std::vector<TVolumeSum>& Sums);

// Name to checksum. A line not of the list's form, a name listed twice or a
// list of more than MaxListSize bytes is a ChecksumListError saying which
// line; a CR before the LF and empty lines are passed over.
std::map<std::string, std::string> ParseChecksumList(const std::string& Text);

constexpr std::size_t MaxListSize = 64 * 1024;

class FileSystem;

// The list beside the volumes in MediumDir ("" for the current directory);
// nothing when there is none. One that cannot be read, or is not of the
// list's form, is a FileError naming it.
std::optional<std::map<std::string, std::string>> ReadChecksumList(FileSystem& Files, const std::string& MediumDir);

// The checksum that List holds for the volume VolumeName at Path: nothing
// without a list; a list without the volume makes it a damaged volume
// (FileError naming Path).
std::optional<std::string> ExpectedSumOf(const std::optional<std::map<std::string, std::string>>& List,
                                         const std::string& VolumeName, const std::string& Path);
