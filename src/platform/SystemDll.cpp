/*
 * Loads a DLL by name and looks up its functions, turning each failure into a TError that names
 * the DLL and, for a lookup, the missing function.
 */
#include "SystemDll.h"

#include "Error.h"

#include <string>

HMODULE LoadSystemDll(const char* Dll)
{
    HMODULE Module = LoadLibraryA(Dll);
    if (!Module)
        throw TError(std::string("Could not load ") + Dll);
    return Module;
}

FARPROC BoundProcedure(HMODULE Module, const char* Dll, const char* Name)
{
    FARPROC Found = GetProcAddress(Module, Name);
    if (!Found)
        throw TError(std::string(Dll) + " has no " + Name);
    return Found;
}
