#include "ShellFolders.h"

#include "ShellApi.h"
#include "Unit_Paths.h"
#include "UpperCase.h"

#include <algorithm>
#include <vector>

namespace {

// The folder's path, or nothing when it does not exist. The path itself,
// not the shell's item for it: under Wine making the item costs ten times
// as much (the whole path parsed through the shell's folders), and it
// brought COM in.
std::string SpecialFolder(HWND Owner, int Folder)
{
    char Buffer[MAX_PATH + 1] = {};
    if (ShellApi::GetFolderPath(Owner, Folder, Buffer) != S_OK)
        return {};
    return RemoveTrailingBackslash(Buffer);
}

// An answer of the API calls that take a buffer and return the length.
template <typename Call>
std::string FromBuffer(Call Get)
{
    std::vector<char> Buffer(MAX_PATH + 1);
    DWORD Length = Get(Buffer.data(), static_cast<DWORD>(Buffer.size()));
    if (Length >= Buffer.size()) {
        Buffer.resize(Length + 1);
        Length = Get(Buffer.data(), static_cast<DWORD>(Buffer.size()));
    }
    return Length == 0 || Length >= Buffer.size() ? std::string() : std::string(Buffer.data(), Length);
}

std::string FullPath(const std::string& Path)
{
    std::string Full = FromBuffer([&](char* Out, DWORD Size) { return GetFullPathNameA(Path.c_str(), Size, Out, nullptr); });
    return Full.empty() ? Path : Full;
}

// The form two names of one folder share: full, long, upper-case, without
// a trailing backslash (a root keeps its own). Empty when Path is empty.
std::string Comparable(const std::string& Path)
{
    if (Path.empty())
        return {};
    const std::string Full = FullPath(Path);
    // Only for a path that exists; otherwise its own name stands.
    std::string Long = FromBuffer([&](char* Out, DWORD Size) { return GetLongPathNameA(Full.c_str(), Out, Size); });
    return UpperCase(RemoveTrailingBackslash(Long.empty() ? Full : Long));
}

// Path up to its Count-th backslash, or all of it when it has fewer.
std::string UpToBackslash(const std::string& Path, std::ptrdiff_t Count)
{
    std::string::size_type At = 0;
    for (std::ptrdiff_t Seen = 0; Seen < Count; ++Seen) {
        At = Path.find('\\', Seen == 0 ? 0 : At + 1);
        if (At == std::string::npos)
            return Path;
    }
    return Path.substr(0, At);
}

// "X:\" or "\\server\share" (or less of it).
bool IsRoot(const std::string& Name)
{
    if (Name.size() == 3 && Name[1] == ':' && Name[2] == '\\')
        return true;
    if (!Name.starts_with("\\\\"))
        return false;
    std::string::size_type Server = Name.find('\\', 2);
    return Server == std::string::npos || Name.find('\\', Server + 1) == std::string::npos;
}

// Wine puts the host's home and the prefix into every process's
// environment, as "\??\Z:\home\user".
std::string WineFolder(const char* Variable)
{
    std::string Value = FromBuffer([&](char* Out, DWORD Size) { return GetEnvironmentVariableA(Variable, Out, Size); });
    return Value.starts_with("\\??\\") ? Value.substr(4) : std::string();
}

std::vector<std::string> SharedFolders()
{
    std::vector<std::string> Folders = {
        FromBuffer([](char* Out, DWORD Size) { return GetWindowsDirectoryA(Out, Size); }),
        FromBuffer([](char* Out, DWORD Size) { return GetSystemDirectoryA(Out, Size); }),
        FromBuffer([](char* Out, DWORD Size) { return GetSystemWow64DirectoryA(Out, Size); }),
        FromBuffer([](char* Out, DWORD Size) { return GetTempPathA(Size, Out); }),
        WineFolder("WINEHOMEDIR"),
        WineFolder("WINECONFIGDIR"),
    };
    const int Special[] = {
        CSIDL_WINDOWS, CSIDL_SYSTEM, CSIDL_SYSTEMX86, CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86,
        CSIDL_PROGRAM_FILES_COMMON, CSIDL_PROGRAM_FILES_COMMONX86, CSIDL_PROFILE, CSIDL_DESKTOPDIRECTORY,
        CSIDL_PERSONAL, CSIDL_MYMUSIC, CSIDL_MYPICTURES, CSIDL_MYVIDEO, CSIDL_FAVORITES, CSIDL_TEMPLATES,
        CSIDL_RECENT, CSIDL_SENDTO, CSIDL_NETHOOD, CSIDL_PRINTHOOD, CSIDL_APPDATA, CSIDL_LOCAL_APPDATA,
        CSIDL_INTERNET_CACHE, CSIDL_COOKIES, CSIDL_HISTORY, CSIDL_STARTMENU, CSIDL_PROGRAMS, CSIDL_STARTUP,
        CSIDL_ADMINTOOLS, CSIDL_FONTS, CSIDL_COMMON_APPDATA, CSIDL_COMMON_DESKTOPDIRECTORY,
        CSIDL_COMMON_DOCUMENTS, CSIDL_COMMON_STARTMENU, CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_STARTUP,
        CSIDL_COMMON_TEMPLATES, CSIDL_COMMON_ADMINTOOLS, CSIDL_COMMON_MUSIC, CSIDL_COMMON_PICTURES,
        CSIDL_COMMON_VIDEO, CSIDL_COMMON_FAVORITES,
    };
    for (int Folder : Special)
        Folders.push_back(SpecialFolder(nullptr, Folder));
    return Folders;
}

}  // namespace

std::string GetProgramsFolder(HWND Owner)
{
    std::string Folder = SpecialFolder(Owner, CSIDL_PROGRAMS);
    // Anything but "X:\..." or "\\server\..." would be taken relative to
    // the current directory.
    bool Absolute = (Folder.size() >= 3 && Folder[1] == ':' && Folder[2] == '\\') || Folder.starts_with("\\\\");
    return Absolute ? Folder : std::string();
}

bool IsSharedSystemFolder(const std::string& Dir)
{
    if (Dir.starts_with("\\\\?\\") || Dir.starts_with("\\\\.\\"))
        return true;
    const std::string Name = Comparable(Dir);
    if (IsRoot(Name))
        return true;
    // Dir is a shared folder or one above it when its parts begin one. The
    // long form of a folder's leading parts is the leading parts of its long
    // form, so only as many parts as Dir has are looked up, and each
    // distinct beginning once: the folders mostly share a few.
    const auto Parts = std::count(Name.begin(), Name.end(), '\\');
    std::vector<std::string> Looked;
    for (const std::string& Folder : SharedFolders()) {
        if (Folder.empty())
            continue;
        const std::string Full = RemoveTrailingBackslash(FullPath(Folder));
        if (std::count(Full.begin(), Full.end(), '\\') < Parts)
            continue;
        const std::string Beginning = UpToBackslash(Full, Parts + 1);
        const std::string Key = UpperCase(Beginning);
        if (std::find(Looked.begin(), Looked.end(), Key) != Looked.end())
            continue;
        Looked.push_back(Key);
        if (Comparable(Beginning) == Name)
            return true;
    }
    return false;
}
