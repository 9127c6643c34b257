#include "LinkGuard.h"

#include "FileError.h"
#include "FileSystem.h"
#include "Unit_Paths.h"

TLinkGuard::TLinkGuard(FileSystem& Files, std::string Base) : Files(Files), Base_(std::move(Base)) {}

bool TLinkGuard::KnownInPlace(std::string_view Dir) const
{
    // Dir itself, or one below it, sorts first among those that begin with it.
    auto Known = InPlace.lower_bound(Dir);
    return Known != InPlace.end() && Known->starts_with(Dir);
}

std::optional<std::string> TLinkGuard::FirstLink(const std::string& Relative, bool WithLast)
{
    const std::string_view Way(Relative);
    const std::string::size_type Last = Relative.rfind('\\');
    // Most often the entry's own directory is known, and so every one above.
    if (Last != std::string::npos && !KnownInPlace(Way.substr(0, Last + 1))) {
        std::string::size_type Clear = 0;  // the length of the way found clear, its "\\" included
        for (std::string::size_type Cut = Relative.find('\\'); Cut != std::string::npos;
             Cut = Relative.find('\\', Cut + 1)) {
            if (KnownInPlace(Way.substr(0, Cut + 1)))
                continue;
            std::string Path = CombinePath(Base_, Relative.substr(0, Cut));
            if (Files.LinkTarget(Path)) {
                if (Clear > 0)
                    InPlace.emplace(Way.substr(0, Clear));
                return Path;
            }
            Clear = Cut + 1;
        }
        InPlace.emplace(Way.substr(0, Last + 1));
    }
    if (WithLast && !Relative.empty()) {
        // The last entry may be a file, which comes and goes: never
        // remembered.
        std::string Path = CombinePath(Base_, Relative);
        if (Files.LinkTarget(Path))
            return Path;
    }
    return std::nullopt;
}

void TLinkGuard::RequireNoLink(const std::string& Relative, bool WithLast)
{
    std::optional<std::string> Link = FirstLink(Relative, WithLast);
    if (!Link)
        return;
    std::optional<std::string> Target = Files.LinkTarget(*Link);
    throw FileError("Will not write through the link", *Link,
                    Target && !Target->empty() ? "it leads to " + *Target : "it leads to a place that is missing");
}
