#pragma once
// COM for the calling thread, single-threaded apartment, for the lifetime of
// the object. Setup holds one only around the work that needs it (the
// shortcuts, the folder dialog), so that its start does not pay for COM.
#include <objbase.h>

class TComApartment {
public:
    TComApartment() : Result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComApartment()
    {
        if (SUCCEEDED(Result))
            CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

    HRESULT Result;
};
