#pragma once
// COM for the calling thread for the lifetime of the object. Setup holds one
// only around the work that needs it (the shortcuts, the folder dialog), so
// that its start does not pay for COM.
//
// Single-threaded by default, as the shell's dialogs need. Work without a
// window (the shell links, whose objects live in either kind) takes the
// multi-threaded apartment: a single-threaded one makes a hidden window,
// which under Wine connects to the display and loads the theme first, some
// 25 ms of an installation without any window.
#include "ComLibrary.h"

class TComApartment {
public:
    explicit TComApartment(DWORD Model = COINIT_APARTMENTTHREADED)
        : Result(ComLibrary().CoInitializeEx(nullptr, Model))
    {
    }
    ~TComApartment()
    {
        if (SUCCEEDED(Result))
            ComLibrary().CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

    HRESULT Result;
};
