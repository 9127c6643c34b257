/*
 * Calls shell functions through pointers found in shell32.dll at run time. Each wrapper looks up
 * its function on its first call and keeps the pointer in a function-local static. The module is
 * loaded once, on the first lookup. Bind fills the pointer.
 */
#include "ShellApi.h"

#include "SystemDll.h"

namespace {

HMODULE Shell32()
{
    // After the DLL search is restricted, so from the system directory.
    static const HMODULE Module = LoadSystemDll("shell32.dll");
    return Module;
}

template <typename Function>
Function Lookup(const char* Name)
{
    Function Found;
    Bind(Shell32(), "shell32.dll", Name, Found);
    return Found;
}

}  // namespace

namespace ShellApi {

HRESULT GetFolderPath(HWND Owner, int Folder, char* Path)
{
    // A null token and SHGFP_TYPE_CURRENT ask for the current user's folder where it is now, not
    // its default place.
    static auto Call = Lookup<HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, char*)>("SHGetFolderPathA");
    return Call(Owner, Folder, nullptr, SHGFP_TYPE_CURRENT, Path);
}

BOOL GetPathFromIDList(LPCITEMIDLIST Item, char* Path)
{
    static auto Call = Lookup<BOOL(WINAPI*)(LPCITEMIDLIST, char*)>("SHGetPathFromIDListA");
    return Call(Item, Path);
}

LPITEMIDLIST BrowseForFolder(BROWSEINFOA* Info)
{
    static auto Call = Lookup<LPITEMIDLIST(WINAPI*)(BROWSEINFOA*)>("SHBrowseForFolderA");
    return Call(Info);
}

void ChangeNotify(LONG Event, UINT Flags, LPCVOID Item1, LPCVOID Item2)
{
    static auto Call = Lookup<void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID)>("SHChangeNotify");
    Call(Event, Flags, Item1, Item2);
}

}  // namespace ShellApi
