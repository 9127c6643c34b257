// The removal of a previous installation whose directory holds links that
// someone planted after it was made: host symbolic links (HostLink.h),
// which Wine shows as plain directories and files. Nothing is removed
// through a link, and the link itself stays.
#include "HostLink.h"
#include "RemovalFixture.h"
#include "Unit_Uninstall.h"

namespace {

struct TPlantedLink {
    const char* Case;
    std::string Entry;   // the logged file
    std::string Link;    // the link on its way, relative to the install directory
    std::string Target;  // where the link leads, relative to the temporary folder
    std::string Victim;  // the file outside that the entry reaches through it
};

class LinkRemoval : public RemovalFixture {};

TEST_F(LinkRemoval, NothingIsRemovedThroughALinkAndTheLinkStays)
{
    const TPlantedLink Cases[] = {
        {"a directory link", "Data\\File.txt", "Data", "OutsideDir", "OutsideDir\\File.txt"},
        {"a link two levels down", "Data\\Sub\\File.txt", "Data\\Sub", "OutsideSub", "OutsideSub\\File.txt"},
        {"a file link", "ReadMe.txt", "ReadMe.txt", "OutsideFile.txt", "OutsideFile.txt"},
    };
    for (const TPlantedLink& C : Cases) {
        SCOPED_TRACE(C.Case);
        CreateDirectoryA(Install.c_str(), nullptr);
        const std::string Link = CombinePath(Install, C.Link), Victim = CombinePath(Temp.Path(), C.Victim);
        std::filesystem::create_directories(std::filesystem::path(Link).parent_path());
        std::filesystem::create_directories(std::filesystem::path(Victim).parent_path());
        Put(Victim);
        MakeHostLink(Link, CombinePath(Temp.Path(), C.Target));
        // Stamped and unstamped alike: the entry is never looked at.
        for (const std::string Line2 : {"0", ""}) {
            std::vector<std::string> Log = Head(Line2);
            Log.insert(Log.end(), {"", "{program files}", C.Entry});
            if (!Line2.empty())
                Log.push_back(StampText(Victim));
            Log.push_back("");
            WriteLog(Log);
            RemovePreviousInstallation(nullptr, Install, Folder);
            EXPECT_TRUE(Exists(Victim)) << Line2;
            EXPECT_TRUE(Exists(Link)) << Line2;
        }
    }
}

}  // namespace
