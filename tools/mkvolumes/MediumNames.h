#pragma once
// Names on a medium are in the installer's ANSI code page, since Setup
// makes its files with the A-functions. On Linux the builder's own names
// are UTF-8 and are converted; the Windows build already gets ANSI names
// from the A-functions and stores them as they are.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

constexpr int DefaultCodePage = 1252;

class TMediumNames {
public:
    // A code page the host cannot convert to is a std::invalid_argument.
    explicit TMediumNames(int CodePage = DefaultCodePage);
    ~TMediumNames();
    TMediumNames(const TMediumNames&) = delete;
    TMediumNames& operator=(const TMediumNames&) = delete;

    // The medium's form of a host name; nothing when the code page has no
    // form for one of its characters.
    std::optional<std::string> ToMedium(const std::string& HostName) const;
    // The host's form of a medium name, for opening and printing.
    std::string ToHost(const std::string& MediumName) const;
    // A key under which names that Windows takes for the same name meet:
    // letters of either case.
    std::string CaseKey(const std::string& MediumName) const;

    int CodePage() const { return Page; }

private:
    int Page;
    struct TConverters;
    std::unique_ptr<TConverters> Converters;  // none where names pass as they are
};
