#pragma once
// Keeps work below one directory inside it. A junction or symbolic link
// there, made by anyone who may write to that directory, would lead a write
// or a deletion anywhere on the machine; no path that passes through one is
// used. A directory found in place is remembered for the guard's life, so
// a run over many files in few directories looks at each directory once.
#include <optional>
#include <set>
#include <string>
#include <string_view>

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
    // Whether the directory Dir ("\\" at its end) was found in place.
    bool KnownInPlace(std::string_view Dir) const;

    FileSystem& Files;
    std::string Base_;
    // The deepest directory of each way found clear, "\\" at its end: the
    // ones above it were found in place too, and a name of many levels
    // costs its own length here, not the square of it.
    std::set<std::string, std::less<>> InPlace;
};
