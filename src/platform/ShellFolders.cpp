#include "ShellFolders.h"

#include "ComLibrary.h"
#include "ShellApi.h"
#include "Unit_Paths.h"
#include "UpperCase.h"

#include <vector>

namespace {

std::string SpecialFolder(HWND Owner, int Folder)
{
    LPITEMIDLIST Item = nullptr;
    char Buffer[MAX_PATH + 1] = {};
    if (SUCCEEDED(ShellApi::GetSpecialFolderLocation(Owner, Folder, &Item)) && Item) {
        ShellApi::GetPathFromIDList(Item, Buffer);
        ComLibrary().CoTaskMemFree(Item);
    }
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

// The form two names of one folder share: full, long, upper-case, without
// a trailing backslash (a root keeps its own). Empty when Path is empty.
std::string Comparable(const std::string& Path)
{
    if (Path.empty())
        return {};
    std::string Full = FromBuffer([&](char* Out, DWORD Size) { return GetFullPathNameA(Path.c_str(), Size, Out, nullptr); });
    if (Full.empty())
        Full = Path;
    // Only for a path that exists; otherwise its own name stands.
    std::string Long = FromBuffer([&](char* Out, DWORD Size) { return GetLongPathNameA(Full.c_str(), Out, Size); });
    return UpperCase(RemoveTrailingBackslash(Long.empty() ? Full : Long));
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
    for (const std::string& Folder : SharedFolders()) {
        const std::string Shared = Comparable(Folder);
        // The folder itself, or one above it.
        if (!Shared.empty() && Shared.starts_with(Name) &&
            (Shared.size() == Name.size() || Shared[Name.size()] == '\\'))
            return true;
    }
    return false;
}
