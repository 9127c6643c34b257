/*
 * Binds ole32's COM functions by name once, on the first ComLibrary call; every later call returns
 * that same table.
 */
#include "ComLibrary.h"

#include "SystemDll.h"

namespace {

TComLibrary Load()
{
    const char* Name = "ole32.dll";
    HMODULE Dll = LoadSystemDll(Name);
    TComLibrary Functions{};
    Bind(Dll, Name, "CoInitializeEx", Functions.CoInitializeEx);
    Bind(Dll, Name, "CoUninitialize", Functions.CoUninitialize);
    Bind(Dll, Name, "CoCreateInstance", Functions.CoCreateInstance);
    Bind(Dll, Name, "CoTaskMemFree", Functions.CoTaskMemFree);
    return Functions;
}

}  // namespace

const TComLibrary& ComLibrary()
{
    // A function-local static, so ole32 is loaded only when COM is first asked for.
    static const TComLibrary Functions = Load();
    return Functions;
}
