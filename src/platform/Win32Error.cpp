/*
 * Builds the message for a failed Win32 call and throws it with the calling thread's last error
 * code.
 */
#include "Win32Error.h"

#include "SystemMessage.h"

#include <windows.h>

Win32Error::Win32Error(const std::string& Action, const std::string& Call, unsigned long Code)
    : TError(Action + " (" + Call + "): " + SystemMessage(Code)), Call(Call), Code(Code)
{
}

void ThrowLastError(const std::string& Action, const std::string& Call)
{
    DWORD Code = GetLastError();
    throw Win32Error(Action, Call, Code);
}
