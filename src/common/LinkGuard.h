#pragma once
// Keeps work below one directory inside it. A junction or symbolic link
// there, made by anyone who may write to that directory, would lead a write
// or a deletion anywhere on the machine; no path that passes through one is
// used. A directory found in place is remembered for the guard's life, so
// a run over many files in few directories looks at each directory once.
#include <optional>
#include <set>
#include <string>

class FileSystem;

class TLinkGuard {
public:
    TLinkGuard(FileSystem& Files, std::string Base);

    const std::string& Base() const { return Base_; }

    // The first entry on the way from Base to Base\Relative that is a link,
    // as its full path: the directories of Relative, and with WithLast
    // Relative itself. Nothing when the way is clear.
    std::optional<std::string> FirstLink(const std::string& Relative, bool WithLast);
    // The same, as a FileError naming the link and where it leads.
    void RequireNoLink(const std::string& Relative, bool WithLast);

private:
    // Relative's directory Dir, checked once and remembered when in place.
    std::optional<std::string> LinkAt(const std::string& Dir);

    FileSystem& Files;
    std::string Base_;
    std::set<std::string> InPlace;
};
