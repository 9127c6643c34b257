#pragma once
// Writing a medium from a source directory, and reading one back with the
// installer's own reading code.
#include "MediumNames.h"
#include "VolumeLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class FileSystem;

// Every file under SourceDir, its name in the medium's code page, sorted by
// that name ("\" between levels). A name the installer would reject, one
// without a form in the code page, and names that differ only in case
// (Windows cannot hold both) are LayoutErrors.
std::vector<TSourceFile> SourceFiles(FileSystem& Files, const std::string& SourceDir,
                                     const TMediumNames& Names = TMediumNames());

// Writes Setup.d01 and the volumes after it into OutDir, and beside them
// the checksum list of the volumes.
void WriteMedium(FileSystem& Files, const std::string& SourceDir, const std::vector<TSourceFile>& Sources,
                 const TVolumeLayout& Layout, const std::string& OutDir);

struct TListedFile {
    std::string Name;
    std::int64_t Length = 0;
    int Volume = 0;  // where its entry begins
};

// What the checksum list beside a medium's volumes says of them.
struct TChecksumCheck {
    bool Listed = false;                // the medium has a list
    std::vector<std::string> Problems;  // a line each: a volume that differs, a list that cannot be read
};

struct TListedMedium {
    std::vector<TListedFile> Files;
    std::int32_t TotalSize = 0;
    std::size_t VolumeCount = 0;
    TChecksumCheck Checksums;
};

// Reads the chain in Dir and checks it against its checksum list; a chain
// that is broken, truncated or does not add up to its total size is a
// FileError.
TListedMedium ListMedium(FileSystem& Files, const std::string& Dir);

// The differences between the chain in Dir and the files of SourceDir, and
// the volumes that differ from the checksum list, one line each; empty when
// the chain holds exactly those files, byte for byte.
std::vector<std::string> VerifyMedium(FileSystem& Files, const std::string& Dir, const std::string& SourceDir,
                                      const TMediumNames& Names = TMediumNames());
