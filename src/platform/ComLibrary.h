#pragma once
// COM's functions, bound in ole32.dll at first use instead of imported (see
// SystemDll.h): only the shortcuts and the folder dialog need COM, and
// neither is on the way to the first page.
#include <objbase.h>

struct TComLibrary {
    decltype(&::CoInitializeEx) CoInitializeEx;
    decltype(&::CoUninitialize) CoUninitialize;
    decltype(&::CoCreateInstance) CoCreateInstance;
    decltype(&::CoTaskMemFree) CoTaskMemFree;
};

// Loads the DLL on first use; throws when it or one of its functions is missing.
const TComLibrary& ComLibrary();
