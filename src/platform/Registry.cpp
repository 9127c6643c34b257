/*
 * Holds one root key and at most one open key below it; OpenKey, DeleteKey and SetRootKey each
 * close the open key first. Reads go to the open key or, with none open, to the root itself. Value
 * writes and deletes need an open key and never fall back to the root. KeyPath keeps the open
 * key's path for error reports.
 */
#include "Registry.h"

#include <vector>

const char* TRegistry::Relative(TRegName Path)
{
    // Skips one leading backslash: "\Software\X" becomes "Software\X".
    return Path.c_str() + (Path.c_str()[0] == '\\');
}

void TRegistry::SetRootKey(HKEY NewRoot)
{
    CloseKey();
    Root = NewRoot;
}

bool TRegistry::OpenKey(TRegName Path, bool CanCreate)
{
    CloseKey();
    HKEY Opened = nullptr;
    // Both ways ask for full access, so a key that exists but refuses it fails like a missing one.
    LONG Status = CanCreate ? RegCreateKeyExA(Root, Relative(Path), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                              KEY_ALL_ACCESS, nullptr, &Opened, nullptr)
                            : RegOpenKeyExA(Root, Relative(Path), 0, KEY_ALL_ACCESS, &Opened);
    // CloseKey has already run, so no key is open after a failure.
    if (Status != ERROR_SUCCESS)
        return false;
    Key.Reset(Opened);
    KeyPath = Path.c_str();
    return true;
}

void TRegistry::CloseKey()
{
    Key.Reset();
    KeyPath.clear();
}

std::optional<std::string> TRegistry::ReadString(TRegName Name) const
{
    // The value may change between the two calls; grow and ask again.
    std::vector<char> Buffer(256);
    for (;;) {
        DWORD Type = 0;
        DWORD Size = static_cast<DWORD>(Buffer.size());
        LONG Status = RegQueryValueExA(Current(), Name.c_str(), nullptr, &Type,
                                       reinterpret_cast<BYTE*>(Buffer.data()), &Size);
        if (Status == ERROR_MORE_DATA) {
            // Size now holds the bytes needed; the loop repeats if the value grew again before the
            // next call.
            Buffer.resize(Size + 1);
            continue;
        }
        if (Status != ERROR_SUCCESS || (Type != REG_SZ && Type != REG_EXPAND_SZ))
            return std::nullopt;
        // Stored strings need not end in a zero; the text ends at the first.
        std::string Text(Buffer.data(), Size);
        if (auto Zero = Text.find('\0'); Zero != std::string::npos)
            Text.resize(Zero);
        return Text;
    }
}

void TRegistry::WriteString(TRegName Name, const std::string& Value)
{
    // Never into the root itself: a key that failed to open must not send
    // its values to the top of the hive.
    LONG Status = Key ? RegSetValueExA(Key.Get(), Name.c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(Value.c_str()),
                                       static_cast<DWORD>(Value.size() + 1))
                      : ERROR_INVALID_HANDLE;
    if (Status != ERROR_SUCCESS)
        throw TRegistryError(std::string("Failed to set data for '") + Name.c_str() + "'", KeyPath, Status);
}

void TRegistry::WriteInteger(TRegName Name, unsigned long Value)
{
    const DWORD Data = Value;
    LONG Status = Key ? RegSetValueExA(Key.Get(), Name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Data),
                                       sizeof Data)
                      : ERROR_INVALID_HANDLE;
    if (Status != ERROR_SUCCESS)
        throw TRegistryError(std::string("Failed to set data for '") + Name.c_str() + "'", KeyPath, Status);
}

bool TRegistry::DeleteValue(TRegName Name)
{
    // With no key open this gives false without touching the root.
    return Key && RegDeleteValueA(Key.Get(), Name.c_str()) == ERROR_SUCCESS;
}

std::optional<TRegKeyInfo> TRegistry::GetKeyInfo() const
{
    TRegKeyInfo Info;
    DWORD SubKeys = 0, Values = 0;
    if (!Key || RegQueryInfoKeyA(Key.Get(), nullptr, nullptr, nullptr, &SubKeys, nullptr, nullptr, &Values, nullptr,
                                 nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    Info.NumSubKeys = SubKeys;
    Info.NumValues = Values;
    return Info;
}

bool TRegistry::DeleteKey(TRegName Path)
{
    CloseKey();
    const char* Name = Relative(Path);
    // An empty name would mean the root itself.
    return *Name && RegDeleteKeyA(Root, Name) == ERROR_SUCCESS;
}
