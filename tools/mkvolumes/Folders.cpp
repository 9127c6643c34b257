/*
 * Checks the folders before the builder writes a medium. A recursive walk collects the entries
 * under the source that a medium cannot carry, a path comparison after resolving links tells
 * whether one folder lies in another, and a flat listing finds the volumes and checksum list of an
 * earlier medium. The directory walks stop at their first filesystem error instead of throwing,
 * and both lists come back sorted.
 */
#include "Folders.h"

#include "ChecksumList.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& Path, const fs::path& Dir)
{
    return Path.lexically_relative(Dir).generic_string();
}

bool IsVolumeName(const std::string& Name)
{
    // Setup.d12 qualifies; Setup.d on its own and Setup.d1a do not.
    return Name.size() > 7 && Name.compare(0, 7, "Setup.d") == 0 &&
           std::all_of(Name.begin() + 7, Name.end(), [](char C) { return C >= '0' && C <= '9'; });
}

}  // namespace

std::vector<std::string> LeftOutOfMedium(const std::string& Dir)
{
    std::vector<std::string> LeftOut;
    std::error_code Error;
    for (fs::recursive_directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error)) {
        fs::file_status Own = It->symlink_status(Error);
        if (Error)
            break;
        if (fs::is_symlink(Own)) {
            // The link's own status decides that it is a link, so links are never followed; the
            // target's status only picks the message, and an error while resolving it is cleared
            // so that the walk goes on.
            fs::file_status Target = fs::status(It->path(), Error);
            Error.clear();
            if (fs::is_directory(Target))
                LeftOut.push_back(Shown(It->path(), Dir) + " is a link to a folder; links to folders are not followed");
            else if (!fs::exists(Target))
                LeftOut.push_back(Shown(It->path(), Dir) + " is a link that points nowhere");
            else if (!fs::is_regular_file(Target))
                LeftOut.push_back(Shown(It->path(), Dir) + " is a link to something that is not a file");
        } else if (fs::is_directory(Own)) {
            if (fs::is_empty(It->path(), Error))
                LeftOut.push_back(Shown(It->path(), Dir) + " is an empty folder; a medium carries files only");
            Error.clear();
        } else if (!fs::is_regular_file(Own)) {
            LeftOut.push_back(Shown(It->path(), Dir) + " is not a regular file");
        }
    }
    std::sort(LeftOut.begin(), LeftOut.end());
    return LeftOut;
}

bool IsInside(const std::string& Inner, const std::string& Outer)
{
    std::error_code Error;
    fs::path In = fs::weakly_canonical(fs::absolute(Inner), Error);
    fs::path Out = fs::weakly_canonical(fs::absolute(Outer), Error);
    if (Error)
        return false;
    // Out is a prefix of In when the mismatch runs off the end of Out.
    auto [OutEnd, InAt] = std::mismatch(Out.begin(), Out.end(), In.begin(), In.end());
    // A trailing separator leaves an empty last element.
    return OutEnd == Out.end() || (std::next(OutEnd) == Out.end() && OutEnd->empty());
}

std::vector<std::string> EarlierMedium(const std::string& Dir)
{
    std::vector<std::string> Found;
    std::error_code Error;
    for (fs::directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error)) {
        std::string Name = It->path().filename().string();
        if (IsVolumeName(Name) || Name == ChecksumListName)
            Found.push_back(Name);
    }
    std::sort(Found.begin(), Found.end());
    return Found;
}
