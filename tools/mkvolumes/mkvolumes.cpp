// The media builder: makes the data volumes of a medium and their checksum
// list from a directory, lists a medium and checks it against its source.
//
//   mkvolumes [--volume-size SIZE] [--codepage N] [--replace] SOURCE_DIR OUT_DIR
//   mkvolumes [--codepage N] --list DIR
//   mkvolumes [--codepage N] --verify DIR SOURCE_DIR
//
// Exit status 0 on success, 1 when the medium cannot be made or is not
// right, 2 for bad usage.
#include "ChecksumList.h"
#include "FileError.h"
#include "Folders.h"
#include "Medium.h"
#include "NativeFileSystem.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Printed after the reason whenever parsing or the code page fails, with exit status 2.
const char* const UsageText =
    "usage: mkvolumes [--volume-size SIZE] [--codepage N] [--replace] SOURCE_DIR OUT_DIR\n"
    "       mkvolumes [--codepage N] --list DIR\n"
    "       mkvolumes [--codepage N] --verify DIR SOURCE_DIR\n"
    "SIZE: the largest volume in bytes, or with K, M or G for 1024, 1024^2 or 1024^3 bytes\n"
    "  (1440K, 650M, 2G less one byte at most); without it one volume holds everything.\n"
    "N: the Windows code page that names are stored in (default 1252); the Windows build\n"
    "  stores names as the system gives them.\n"
    "--replace: OUT_DIR may hold a medium already; its volumes and checksum list are\n"
    "  removed first.\n";

// Thrown by the parsers and caught in main. It is not a std::exception, so only that handler takes
// it.
struct UsageError {
    std::string Why;
};

// Reports a refusal on stderr and gives exit status 1, so callers can return its result directly.
int Refuse(const std::string& Message)
{
    std::fprintf(stderr, "mkvolumes: %s\n", Message.c_str());
    return 1;
}

// A number of bytes, with K, M or G for powers of 1024; 1 or more.
std::int64_t ParseSize(const std::string& Text)
{
    // A trailing K, M or G sets the unit and is dropped before the digits are checked. For
    // example, "1440K" gives 1440 × 1024 = 1474560, and "0" or "0M" gives the too-small error.
    std::int64_t Unit = 1;
    std::string Digits = Text;
    if (!Digits.empty()) {
        switch (Digits.back()) {
        case 'K': case 'k': Unit = std::int64_t(1) << 10; break;
        case 'M': case 'm': Unit = std::int64_t(1) << 20; break;
        case 'G': case 'g': Unit = std::int64_t(1) << 30; break;
        default: break;
        }
        if (Unit != 1)
            Digits.pop_back();
    }
    // At most 12 digits keeps std::stoll within range, so it cannot throw here.
    if (Digits.empty() || Digits.size() > 12 || Digits.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError{"\"" + Text + "\" is not a size: a number of bytes, or one followed by K, M or G"};
    std::int64_t Size = std::stoll(Digits) * Unit;
    if (Size <= 0)
        throw UsageError{"the volume size must be 1 byte or more"};
    return Size;
}

int ParseCodePage(const std::string& Text)
{
    // Five digits keep std::stoi in range. Whether the host knows the page is decided later, when
    // main constructs TMediumNames.
    if (Text.empty() || Text.size() > 5 || Text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError{"\"" + Text + "\" is not a code page number"};
    return std::stoi(Text);
}

struct Arguments {
    enum { Make, List, Verify } Mode = Make;
    std::int64_t VolumeSize = LargestVolume;
    int CodePage = DefaultCodePage;
    bool Replace = false;
    std::vector<std::string> Folders;
};

Arguments Parse(int argc, char** argv)
{
    Arguments Args;
    bool SizeGiven = false;
    for (int I = 1; I < argc; ++I) {
        std::string Arg = argv[I];
        auto Value = [&]() -> std::string {
            if (I + 1 >= argc)
                throw UsageError{Arg + " needs a value"};
            return argv[++I];
        };
        if (Arg == "--volume-size")
            Args.VolumeSize = ParseSize(Value()), SizeGiven = true;
        else if (Arg == "--codepage")
            Args.CodePage = ParseCodePage(Value());
        else if (Arg == "--replace")
            Args.Replace = true;
        else if (Arg == "--list")
            Args.Mode = Arguments::List;
        else if (Arg == "--verify")
            Args.Mode = Arguments::Verify;
        else if (Arg.size() > 1 && Arg[0] == '-')
            throw UsageError{"unknown option " + Arg};
        else
            Args.Folders.push_back(Arg);
    }
    // List takes one folder and the other modes take two. When --list and --verify both appear,
    // the later one wins.
    std::size_t Wanted = Args.Mode == Arguments::List ? 1 : 2;
    if (Args.Folders.size() != Wanted)
        throw UsageError{Args.Folders.size() < Wanted ? "a folder is missing" : "too many folders"};
    // --codepage is accepted in every mode, since listing and verifying also convert names.
    if (Args.Mode != Arguments::Make && (SizeGiven || Args.Replace))
        throw UsageError{"--volume-size and --replace are for making a medium"};
    return Args;
}

int Make(const Arguments& Args, const TMediumNames& Names)
{
    const std::string& SourceDir = Args.Folders[0];
    const std::string& OutDir = Args.Folders[1];
    // Checked before anything else so that nothing is read or removed when the output would land
    // inside the source.
    if (IsInside(OutDir, SourceDir))
        return Refuse("the output folder " + OutDir + " lies inside the source folder " + SourceDir +
                      ", whose files it would hold on the next run");
    std::vector<std::string> Earlier = EarlierMedium(OutDir);
    if (!Earlier.empty() && !Args.Replace) {
        std::string Listed;
        for (const std::string& Name : Earlier)
            Listed += (Listed.empty() ? "" : ", ") + Name;
        return Refuse(OutDir + " holds a medium already (" + Listed + "); --replace removes those files first");
    }
    // These notes are only printed; the files they name are not part of the medium and do not stop
    // it.
    for (const std::string& Note : LeftOutOfMedium(SourceDir))
        std::fprintf(stderr, "mkvolumes: left out: %s\n", Note.c_str());

    NativeFileSystem Files;
    // SourceFiles and PlanVolumes throw LayoutError before any file is removed or written, so a
    // refusal leaves OutDir as it was.
    std::vector<TSourceFile> Sources = SourceFiles(Files, SourceDir, Names);
    TVolumeLayout Layout = PlanVolumes(Sources, Args.VolumeSize);
    // Only now that the new medium can be made: none of the old volumes may
    // stay beside it, or the chain would read on into them.
    for (const std::string& Name : Earlier) {
        std::error_code Error;
        // remove returns false without an error when the file is already gone, which is not a
        // failure.
        if (!std::filesystem::remove(std::filesystem::path(OutDir) / Name, Error) && Error)
            return Refuse("could not remove " + Name + " in " + OutDir + ": " + Error.message());
    }
    WriteMedium(Files, SourceDir, Sources, Layout, OutDir);
    // TotalSize is an int32, so casting it to long for %ld loses nothing.
    std::printf("%zu files, %ld bytes in %zu volumes, checksums in %s\n", Sources.size(),
                static_cast<long>(Layout.TotalSize), Layout.Volumes.size(), ChecksumListName.c_str());
    return 0;
}

int List(const std::string& Dir, const TMediumNames& Names)
{
    NativeFileSystem Files;
    TListedMedium Medium = ListMedium(Files, Dir);
    for (const TListedFile& File : Medium.Files)
        std::printf("%lld %d %s\n", static_cast<long long>(File.Length), File.Volume, Names.ToHost(File.Name).c_str());
    std::printf("total %ld bytes in %zu volumes\n", static_cast<long>(Medium.TotalSize), Medium.VolumeCount);
    for (const std::string& Problem : Medium.Checksums.Problems)
        std::fprintf(stderr, "mkvolumes: %s\n", Problem.c_str());
    // Checksum problems make the listing fail, but only after every file has been printed.
    if (!Medium.Checksums.Problems.empty())
        return 1;
    // A missing checksum list is reported but still succeeds; only differences or an unreadable
    // list give status 1.
    std::printf(Medium.Checksums.Listed ? "every volume matches %s\n" : "no checksum list (%s)\n",
                ChecksumListName.c_str());
    return 0;
}

int Verify(const std::string& Dir, const std::string& SourceDir, const TMediumNames& Names)
{
    NativeFileSystem Files;
    std::vector<std::string> Problems = VerifyMedium(Files, Dir, SourceDir, Names);
    for (const std::string& Problem : Problems)
        std::fprintf(stderr, "mkvolumes: %s\n", Problem.c_str());
    // Any difference between medium and source, or against the checksum list, gives status 1.
    if (!Problems.empty())
        return 1;
    std::printf("%s holds exactly the files of %s\n", Dir.c_str(), SourceDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments Args;
    // Held in an optional and built in place, since TMediumNames cannot be copied and its code
    // page is only known after parsing.
    std::optional<TMediumNames> Names;
    try {
        Args = Parse(argc, argv);
        Names.emplace(Args.CodePage);
    } catch (const UsageError& Error) {
        std::fprintf(stderr, "mkvolumes: %s\n%s", Error.Why.c_str(), UsageText);
        return 2;
    } catch (const std::invalid_argument& Error) {
        std::fprintf(stderr, "mkvolumes: %s\n", Error.what());
        return 2;
    }
    // Layout and file errors become status 1. Any other exception is not caught here.
    try {
        switch (Args.Mode) {
        case Arguments::List: return List(Args.Folders[0], *Names);
        case Arguments::Verify: return Verify(Args.Folders[0], Args.Folders[1], *Names);
        case Arguments::Make: return Make(Args, *Names);
        }
    } catch (const LayoutError& Error) {
        return Refuse(std::string("cannot make the medium: ") + Error.what());
    } catch (const FileError& Error) {
        return Refuse(Error.what());
    }
    // Reached only if Mode held none of the three values, because each case returns.
    return 1;
}
