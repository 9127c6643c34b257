#include "LinkGuard.h"

#include "FileError.h"
#include "FileSystem.h"
#include "Unit_Paths.h"

TLinkGuard::TLinkGuard(FileSystem& Files, std::string Base) : Files(Files), Base_(std::move(Base)) {}

std::optional<std::string> TLinkGuard::LinkAt(const std::string& Dir)
{
    if (InPlace.contains(Dir))
        return std::nullopt;
    std::string Path = CombinePath(Base_, Dir);
    if (Files.LinkTarget(Path))
        return Path;
    InPlace.insert(Dir);
    return std::nullopt;
}

std::optional<std::string> TLinkGuard::FirstLink(const std::string& Relative, bool WithLast)
{
    for (std::string::size_type Cut = Relative.find('\\'); Cut != std::string::npos;
         Cut = Relative.find('\\', Cut + 1))
        if (std::optional<std::string> Link = LinkAt(Relative.substr(0, Cut)))
            return Link;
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
