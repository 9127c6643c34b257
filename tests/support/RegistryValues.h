#pragma once
// Registry values that a test puts in place before the program under test
// meets them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// Creates Path below Root when missing and sets Name to the string Data.
inline void SetString(HKEY Root, const std::string& Path, const char* Name, const std::string& Data)
{
    HKEY Key;
    ASSERT_EQ(RegCreateKeyExA(Root, Path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(Key, Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(Data.c_str()),
                   static_cast<DWORD>(Data.size() + 1));
    RegCloseKey(Key);
}
