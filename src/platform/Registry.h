#pragma once
// The registry as the installer uses it: one root key, keys opened by path
// with full access (the only mode the program uses), string values. A key
// that cannot be opened with full access counts as absent.
#include "Error.h"
#include "Handles.h"

#include <optional>
#include <string>

// A value could not be written. The text is the system's own wording of
// the failure; Key and Code tell which key and why.
class TRegistryError : public TError {
public:
    TRegistryError(const std::string& Message, const std::string& Key, long Code)
        : TError(Message), Key(Key), Code(Code)
    {
    }
    const std::string Key;
    const long Code;
};

// A key's path or a value's name: a literal or a string's own characters,
// taken without a copy (every call with a literal would otherwise build and
// free a string).
class TRegName {
public:
    TRegName(const char* Text) : Text(Text) {}
    TRegName(const std::string& Text) : Text(Text.c_str()) {}
    const char* c_str() const { return Text; }

private:
    const char* Text;
};

struct TRegKeyInfo {
    unsigned long NumSubKeys = 0;
    unsigned long NumValues = 0;
};

class TRegistry {
public:
    explicit TRegistry(HKEY Root) : Root(Root) {}

    void SetRootKey(HKEY NewRoot);
    // Opens the key below the root ("\" first or not), closing the key open
    // before. With CanCreate a missing key is created (non-volatile, with
    // every missing level). False when the key is missing and not created,
    // or not open to full access; no key is open then.
    bool OpenKey(TRegName Path, bool CanCreate = false);
    // Closes the current key; later reads work on the root itself.
    void CloseKey();

    // The value as a string; nothing when it is missing or not a string
    // (REG_SZ or REG_EXPAND_SZ, taken unexpanded).
    std::optional<std::string> ReadString(TRegName Name) const;
    // Writes a REG_SZ value of the open key ("" is the default value),
    // replacing one of that name. Raises TRegistryError
    // "Failed to set data for '<Name>'" when it fails or no key is open.
    void WriteString(TRegName Name, const std::string& Value);
    // The same for a REG_DWORD value, as the system's list of installed
    // programs reads its sizes and flags.
    void WriteInteger(TRegName Name, unsigned long Value);
    // Deletes a value of the open key; false when it could not be deleted.
    bool DeleteValue(TRegName Name);
    // The numbers of sub-keys and values of the open key; nothing when no
    // key is open or the system does not tell.
    std::optional<TRegKeyInfo> GetKeyInfo() const;

    // Deletes the key at Path below the root, which must have no sub-keys;
    // false when it could not be deleted. Closes the current key first.
    bool DeleteKey(TRegName Path);

private:
    static const char* Relative(TRegName Path);
    HKEY Current() const { return Key ? Key.Get() : Root; }
    HKEY Root;
    TOwnedKey Key;
    std::string KeyPath;
};
