// The FileSystem over POSIX calls, for the native builds: tests, fuzzing
// and the host tools. A "\" in a path stands for "/".
#include "NativeFileSystem.h"

#include "FileError.h"
#include "FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace {

// Paths arrive with "\" separators, which become "/" only for the system calls; messages keep the
// path as given.
std::string HostPath(std::string Path)
{
    std::replace(Path.begin(), Path.end(), '\\', '/');
    return Path;
}

// The default errno is read at the call, before strerror or anything else in Fail can change it.
[[noreturn]] void Fail(const char* Action, const std::string& Path, int Error = errno)
{
    throw FileError(Action, Path, std::strerror(Error));
}

class HostFileReader : public FileReader {
public:
    explicit HostFileReader(const std::string& Path) : Path(Path)
    {
        Descriptor = open(HostPath(Path).c_str(), O_RDONLY | O_CLOEXEC);
        if (Descriptor < 0)
            Fail("Could not open", Path);
        struct stat Status;
        // Anything but a regular file, such as a directory, is refused as EISDIR; a failing fstat
        // keeps its own errno.
        int Error = fstat(Descriptor, &Status) != 0 ? errno : S_ISREG(Status.st_mode) ? 0 : EISDIR;
        if (Error != 0) {
            // The descriptor is closed here because a constructor that throws never runs the
            // destructor.
            close(Descriptor);
            Fail("Could not open", Path, Error);
        }
        Length = Status.st_size;
    }
    ~HostFileReader() override { close(Descriptor); }

    std::size_t Read(char* Buffer, std::size_t Size) override
    {
        for (;;) {
            // A read cut short by a signal is retried; 0 means end of file.
            ssize_t Got = read(Descriptor, Buffer, Size);
            if (Got >= 0)
                return static_cast<std::size_t>(Got);
            if (errno != EINTR)
                Fail("Could not read from", Path);
        }
    }
    std::int64_t Size() const override { return Length; }
    const std::string& Name() const override { return Path; }

private:
    std::string Path;
    int Descriptor = -1;
    std::int64_t Length = 0;
};

class HostFileWriter : public FileWriter {
public:
    HostFileWriter(const std::string& Path, int Descriptor) : Path(Path), Descriptor(Descriptor) {}
    ~HostFileWriter() override
    {
        if (Descriptor >= 0)
            close(Descriptor);
    }

    void Write(const char* Data, std::size_t Size) override
    {
        // write may take only part of the data, so the loop advances until everything is written;
        // a write of 0 bytes is reported as ENOSPC.
        while (Size > 0) {
            ssize_t Written = write(Descriptor, Data, Size);
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0)
                Fail("Could not write to", Path, Written < 0 ? errno : ENOSPC);
            Data += Written;
            Size -= static_cast<std::size_t>(Written);
        }
    }
    void Close() override
    {
        if (Descriptor < 0)
            return;
        int Result = close(Descriptor);
        // The descriptor is cleared before Fail so the destructor does not close it a second time.
        Descriptor = -1;
        if (Result != 0)
            Fail("Could not close", Path);
    }

private:
    std::string Path;
    int Descriptor = -1;
};

// Why a file Path cannot be created when something stands where it or one
// of its directories should be; nothing when nothing does. Asked only after
// a creation failed.
std::optional<std::string> InTheWay(const std::string& Path)
{
    struct stat Status;
    // The search starts at 1, so a leading separator gives no empty prefix. For out/a/b.txt where
    // out/a is a file, the reason is "the file out/a is in the way".
    for (std::string::size_type Cut = Path.find_first_of("\\/", 1); Cut != std::string::npos;
         Cut = Path.find_first_of("\\/", Cut + 1)) {
        std::string Dir = Path.substr(0, Cut);
        if (stat(HostPath(Dir).c_str(), &Status) == 0 && !S_ISDIR(Status.st_mode))
            return "the file " + Dir + " is in the way";
    }
    if (stat(HostPath(Path).c_str(), &Status) == 0 && S_ISDIR(Status.st_mode))
        return std::string("a directory of that name is in the way");
    return std::nullopt;
}

}  // namespace

std::unique_ptr<FileReader> NativeFileSystem::OpenRead(const std::string& Path)
{
    return std::make_unique<HostFileReader>(Path);
}

std::unique_ptr<FileWriter> NativeFileSystem::Create(const std::string& Path)
{
    int Descriptor = open(HostPath(Path).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Descriptor < 0) {
        // The system says only "Not a directory" or "Is a directory".
        int Error = errno;
        if (std::optional<std::string> Reason = InTheWay(Path))
            throw FileError("Could not create", Path, *Reason);
        Fail("Could not create", Path, Error);
    }
    return std::make_unique<HostFileWriter>(Path, Descriptor);
}

std::unique_ptr<FileWriter> NativeFileSystem::CreateNew(const std::string& Path)
{
    int Descriptor = open(HostPath(Path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes an existing file a failure; every failure returns nullptr rather than throwing.
    if (Descriptor < 0)
        return nullptr;
    return std::make_unique<HostFileWriter>(Path, Descriptor);
}

void NativeFileSystem::MakeDirectories(const std::string& Path)
{
    std::string Host = HostPath(Path);
    std::string::size_type Last = Host.rfind('/');
    // Makes each directory up to the last separator, the last part being taken as a file:
    // a\b\c.txt gives mkdir of a and then a/b. Starting at 1 skips a leading root, and an mkdir
    // that fails because the directory already exists is passed over.
    for (std::string::size_type Cut = Host.find('/', 1); Cut != std::string::npos && Cut <= Last;
         Cut = Host.find('/', Cut + 1))
        mkdir(Host.substr(0, Cut).c_str(), 0755);
}

bool NativeFileSystem::FileExists(const std::string& Path)
{
    struct stat Status;
    return stat(HostPath(Path).c_str(), &Status) == 0 && !S_ISDIR(Status.st_mode);
}

std::int32_t NativeFileSystem::FileStamp(const std::string& Path)
{
    struct stat Status;
    if (stat(HostPath(Path).c_str(), &Status) != 0)
        return NoFileStamp;
    std::tm Local;
    if (!localtime_r(&Status.st_mtime, &Local))
        return NoFileStamp;
    // tm counts years from 1900 and months from 0, so both are shifted to calendar values for
    // FileStampOfLocalTime.
    return FileStampOfLocalTime(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min,
                                Local.tm_sec);
}

std::optional<std::string> NativeFileSystem::LinkTarget(const std::string& Path)
{
    struct stat Status;
    // lstat looks at the path itself, so only a symbolic link yields a target; any other path
    // yields nothing.
    if (lstat(HostPath(Path).c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode))
        return std::nullopt;
    std::error_code Error;
    std::filesystem::path Reached = std::filesystem::canonical(HostPath(Path), Error);
    // canonical follows every link in the chain. A target that cannot be resolved gives an empty
    // string, which still tells the caller that a link is there.
    return Error ? std::string() : Reached.string();
}

std::vector<std::string> NativeFileSystem::ListFiles(const std::string& Dir)
{
    namespace fs = std::filesystem;
    std::vector<std::string> Files;
    std::error_code Error;
    fs::recursive_directory_iterator It(HostPath(Dir), Error), End;
    if (Error)
        throw FileError("Could not list", Dir, Error.message());
    // The error_code form of increment never throws; each step's error is checked at the top of
    // the next pass.
    for (; It != End; It.increment(Error)) {
        if (Error)
            throw FileError("Could not list", Dir, Error.message());
        // Folders are walked into; what is not a file, or a link to one,
        // has no data to list (and a FIFO would block its reader).
        if (!It->is_regular_file())
            continue;
        // For example, Dir d and the file d/sub/x give sub/x here, and sub\x after the replacement
        // below.
        std::string Name = It->path().lexically_relative(HostPath(Dir)).generic_string();
        // A "\" in a host name would read as a directory level on Windows.
        if (Name.find('\\') != std::string::npos)
            throw FileError("Could not list", Dir, "the name " + Name + " holds a backslash");
        std::replace(Name.begin(), Name.end(), '/', '\\');
        Files.push_back(Name);
    }
    // An error in the last increment can end the loop before the check inside it runs.
    if (Error)
        throw FileError("Could not list", Dir, Error.message());
    return Files;
}
