#pragma once
// COM for the calling thread, single-threaded apartment, for the lifetime of
// the object. Setup holds one only around the work that needs it (the
// shortcuts, the folder dialog), so that its start does not pay for COM.
#include "ComLibrary.h"

class TComApartment {
public:
    TComApartment() : Result(ComLibrary().CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComApartment()
    {
        if (SUCCEEDED(Result))
            ComLibrary().CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

    HRESULT Result;
};
