#pragma once
// Functions of system DLLs bound at run time instead of imported: a static
// import loads the DLL, and the DLLs it imports, before the program's first
// line runs (while the DLL search still includes the program's own folder)
// and whether or not the run needs it.
#include <windows.h>

// Loads a DLL that the program needs; throws when it cannot.
HMODULE LoadSystemDll(const char* Dll);

// Module's function Name; throws when Dll has none.
FARPROC BoundProcedure(HMODULE Module, const char* Dll, const char* Name);

template <typename Function>
void Bind(HMODULE Module, const char* Dll, const char* Name, Function& Target)
{
    Target = reinterpret_cast<Function>(reinterpret_cast<void*>(BoundProcedure(Module, Dll, Name)));
}
