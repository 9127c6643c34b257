// Setup.exe among links that someone without administrator rights could
// have planted: a link in the installation directory, an installation
// directory that is itself a link, and links under the Start-menu Programs
// folder that lead back up. The links are host symbolic links (HostLink.h).
// Each test runs in a Wine prefix of its own (one ctest per test).
#include "ControlIds.h"
#include "Driver.h"
#include "FileChecks.h"
#include "HostLink.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "TempDir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Driver;
namespace Id = MainFormId;

const std::string DirError = "This directory cannot be created. Please check the name, or choose a different one.";

// The names in Dir, "." and ".." left out.
std::vector<std::string> Listing(const std::string& Dir)
{
    std::vector<std::string> Names;
    WIN32_FIND_DATAA Entry;
    HANDLE Search = FindFirstFileA((Dir + "\\*").c_str(), &Entry);
    if (Search == INVALID_HANDLE_VALUE)
        return {"<cannot list " + Dir + ">"};
    do {
        if (std::string(Entry.cFileName) != "." && std::string(Entry.cFileName) != "..")
            Names.push_back(Entry.cFileName);
    } while (FindNextFileA(Search, &Entry));
    FindClose(Search);
    return Names;
}

// A link in the installation directory, where a file or directory of the
// product goes, leading outside it: to a folder, to a file of the user's,
// or to a file that is not there yet, which replacing the link's name
// would make.
enum class TLinkKind { Directory, File, Dangling };
struct TPlantedLink {
    const char* Case;
    TLinkKind Kind;
};
constexpr TPlantedLink PlantedLinks[] = {
    {"DirectoryLink", TLinkKind::Directory}, {"FileLink", TLinkKind::File}, {"DanglingLink", TLinkKind::Dangling}};

TEST(LinkSafety, TheExtractionStopsAtALinkInTheDirectoryAndWritesNothingThroughIt)
{
    TInstallMedium Medium;
    const std::vector<std::string>& Files = Medium.Files();
    auto InDirectory = std::find_if(Files.begin(), Files.end(), [](auto& Name) { return Name.find('\\') != Name.npos; });
    auto Plain = std::find_if(Files.begin(), Files.end(), [](auto& Name) { return Name.find('\\') == Name.npos; });
    ASSERT_NE(InDirectory, Files.end());
    ASSERT_NE(Plain, Files.end());

    for (const TPlantedLink& Planted : PlantedLinks) {
        SCOPED_TRACE(Planted.Case);
        const std::string Dir = std::string("C:\\Planted\\") + Planted.Case;
        const std::string Outside = std::string("C:\\Outside\\") + Planted.Case;
        ASSERT_TRUE(SHCreateDirectoryExA(nullptr, Dir.c_str(), nullptr) == ERROR_SUCCESS);
        ASSERT_TRUE(SHCreateDirectoryExA(nullptr, Outside.c_str(), nullptr) == ERROR_SUCCESS);
        const std::string Victim = Outside + "\\Victim.txt";
        std::string Link;
        switch (Planted.Kind) {
        case TLinkKind::Directory:
            Link = Dir + "\\" + InDirectory->substr(0, InDirectory->find('\\'));
            MakeHostLink(Link, Outside);
            break;
        case TLinkKind::File:
            Link = Dir + "\\" + *Plain;
            WriteWholeFile(Victim, "the user's own");
            MakeHostLink(Link, Victim);
            break;
        case TLinkKind::Dangling:
            // Made to a file first, which then goes: Wine shows a link
            // whose target is missing as nothing at all.
            Link = Dir + "\\" + *Plain;
            WriteWholeFile(Victim, "soon gone");
            MakeHostLink(Link, Victim);
            ASSERT_TRUE(DeleteFileA(Victim.c_str()));
            break;
        }
        const std::vector<std::string> Before = Listing(Outside);

        TSetupRun Run(Medium.SetupExe(), Medium.Dir());
        Run.ToConfirmation(Dir);
        Run.Install();
        // The link is an error of the step that met it: the error box names
        // it, and the progress dialog ends the run.
        auto Error = WaitForMessageBox(Run.Process(), 30000);
        ASSERT_TRUE(Error) << "an error box, not a prompt or the finished page";
        EXPECT_EQ(Error->Caption, "Setup");
        EXPECT_NE(Error->Text.find("Will not write through the link " + Link + ": it leads to "), std::string::npos)
            << Error->Text;
        ASSERT_TRUE(Answer(*Error, "OK"));
        EXPECT_TRUE(Run.Program().WaitForExit(30000));

        EXPECT_EQ(Listing(Outside), Before) << "nothing written through the link";
        if (Planted.Kind == TLinkKind::File) {
            EXPECT_EQ(ReadWholeFile(Victim), "the user's own");
        }
    }
}

// The run's own files in the installation directory: the log, made before
// the extraction, and a language pack, copied after it.
TEST(LinkSafety, TheLogAndThePacksAreWrittenThroughNoLink)
{
    TInstallMedium Medium;
    for (const std::string Name : {"Install.log", "English.lng"}) {
        SCOPED_TRACE(Name);
        const std::string Dir = "C:\\Planted\\" + Name, Outside = "C:\\Outside\\" + Name;
        ASSERT_TRUE(SHCreateDirectoryExA(nullptr, Dir.c_str(), nullptr) == ERROR_SUCCESS);
        ASSERT_TRUE(SHCreateDirectoryExA(nullptr, Outside.c_str(), nullptr) == ERROR_SUCCESS);
        const std::string Victim = Outside + "\\Victim.txt", Link = Dir + "\\" + Name;
        WriteWholeFile(Victim, "the user's own");
        MakeHostLink(Link, Victim);

        TSetupRun Run(Medium.SetupExe(), Medium.Dir());
        Run.ToConfirmation(Dir);
        Run.Install();
        // An error of the run itself: the wizard stays on the confirmation
        // page.
        auto Error = WaitForMessageBox(Run.Process(), 30000);
        ASSERT_TRUE(Error) << "an error box, not a prompt or the finished page";
        EXPECT_NE(Error->Text.find("Will not write through the link " + Link + ": it leads to "), std::string::npos)
            << Error->Text;
        ASSERT_TRUE(Answer(*Error, "OK"));
        EXPECT_TRUE(Run.Shows(Id::ConfirmPanel));
        EXPECT_EQ(ReadWholeFile(Victim), "the user's own");
        EXPECT_EQ(Listing(Outside), std::vector<std::string>{"Victim.txt"});
    }
}

TEST(LinkSafety, TheFolderCheckRefusesADirectoryThatIsALink)
{
    TSetupFolder Folder{{"English"}};
    const std::string Outside = "C:\\Outside\\Target", Link = "C:\\Planted\\Lexovant";
    ASSERT_TRUE(SHCreateDirectoryExA(nullptr, Outside.c_str(), nullptr) == ERROR_SUCCESS);
    ASSERT_TRUE(CreateDirectoryA("C:\\Planted", nullptr));
    MakeHostLink(Link, Outside);

    TSetupRun Run(Folder.SetupExe(), Folder.Path());
    Run.ToDirectoryPage();
    SetWindowTextA(Run.Item(Id::InstallDirEdit), Link.c_str());
    ASSERT_TRUE(Click(Run.Item(Id::NextButton)));
    auto Box = WaitForMessageBox(Run.Process());
    ASSERT_TRUE(Box) << "the page must not pass";
    EXPECT_EQ(Box->Text, DirError);
    ASSERT_TRUE(Answer(*Box, "OK"));
    EXPECT_TRUE(Run.Shows(Id::InstallDirPanel));
    EXPECT_FALSE(IsShown(Run.Item(Id::ProgFolderPanel)));

    // The directory the link leads to, typed as it is, passes.
    SetWindowTextA(Run.Item(Id::InstallDirEdit), Outside.c_str());
    ASSERT_TRUE(Click(Run.Item(Id::NextButton)));
    EXPECT_TRUE(Run.Shows(Id::ProgFolderPanel));
}

TEST(LinkSafety, LinksUnderProgramsThatLeadBackUpLeaveTheFolderTreeFinite)
{
    TSetupFolder Folder{{"English"}};
    const std::string Programs = ProgramsFolder();
    ASSERT_TRUE(CreateDirectoryA((Programs + "\\Real").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((Programs + "\\Real\\Below").c_str(), nullptr));
    MakeHostLink(Programs + "\\a", ".");
    MakeHostLink(Programs + "\\b", ".");
    MakeHostLink(Programs + "\\Real\\Up", "..");

    TSetupRun Run(Folder.SetupExe(), Folder.Path());
    Run.ToDirectoryPage();
    SetWindowTextA(Run.Item(Id::InstallDirEdit), "C:\\Lexovant");
    ASSERT_TRUE(Click(Run.Item(Id::NextButton)));
    ASSERT_TRUE(Run.Shows(Id::ProgFolderPanel, 30000)) << "the program-folder page, with its tree";
    EXPECT_TRUE(Run.Answers());

    // The real folders are there, the links are not.
    HWND Tree = Run.Item(Id::ProgFoldersTree);
    std::vector<std::string> Top;
    HTREEITEM Real = nullptr;
    for (HTREEITEM Child = TreeChild(Tree, TreeChild(Tree, nullptr)); Child; Child = TreeNext(Tree, Child)) {
        TreeSelect(Tree, Child);
        Top.push_back(Text(Run.Item(Id::ProgFolderEdit)));
        if (Top.back() == "Real")
            Real = Child;
    }
    EXPECT_EQ(std::count(Top.begin(), Top.end(), "a") + std::count(Top.begin(), Top.end(), "b"), 0);
    ASSERT_NE(Real, nullptr);
    std::vector<std::string> BelowReal;
    for (HTREEITEM Child = TreeChild(Tree, Real); Child; Child = TreeNext(Tree, Child)) {
        TreeSelect(Tree, Child);
        BelowReal.push_back(Text(Run.Item(Id::ProgFolderEdit)));
    }
    EXPECT_EQ(BelowReal, std::vector<std::string>{"Real\\Below"});

    // The page goes on as usual.
    ASSERT_TRUE(Click(Run.Item(Id::NextButton)));
    EXPECT_TRUE(Run.Shows(Id::ConfirmPanel));
}

}  // namespace
