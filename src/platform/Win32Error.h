#pragma once
// A failure of a Win32 call, beside FileError for files. Its text says what
// was being done, the call that failed and why, in the system's own words,
// e.g.
//   Could not create the window Setup (CreateWindowExA): Not enough memory resources are available.
#include "Error.h"

#include <string>

class Win32Error : public TError {
public:
    Win32Error(const std::string& Action, const std::string& Call, unsigned long Code);
    const std::string Call;
    const unsigned long Code;
};

// Throws Win32Error with the calling thread's last error, read at once.
[[noreturn]] void ThrowLastError(const std::string& Action, const std::string& Call);
