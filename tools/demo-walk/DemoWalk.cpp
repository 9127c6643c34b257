// The demonstration's user: starts Setup.exe in its own folder (the medium,
// where it finds the data volumes), walks through every page as a user
// would with the defaults (English, agree, the default directory and
// program folder, install, finish), saves a picture of the screen at every
// page, and copies the Install.log of the finished installation beside the
// pictures. Then it uninstalls as a user would (Uninst.exe from the
// installation directory, Yes, OK on the summary) and prints what is left
// of the installation ("left: ..." lines, "left: nothing" when nothing). It drives Setup.exe through its windows with the library the
// tests use; Setup.exe must run in the same Wine session as this program.
//   DemoWalk SETUP_EXE OUT_DIR
// Exit status 0 when the walk reached the end, 1 when it failed (with the
// reason on standard error and the screen at that moment in
// OUT_DIR\failure.bmp), 2 for bad usage.
#include "ControlIds.h"
#include "Driver.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace Driver;
namespace Id = MainFormId;

const char* const Language = "English";
const int PageTime = 15000;
// The whole installation, from Next on the confirmation page to the
// finished page.
const int InstallTime = 60000;
const char* const UninstallCaption = "Uninstall Lexovant";

class TWalk {
public:
    TWalk(const std::string& SetupExe, const std::string& OutDir) : Out(OutDir), Setup(SetupExe) {}

    void Run();
    void SaveFailureScreen() const { SaveScreenshot(CaptureScreen(), Out + "\\failure.bmp"); }

private:
    HWND Item(int ControlId) const { return Control(Main, ControlId); }
    void Press(int Button) const;
    void WaitForPage(int Panel, const char* Name, int Milliseconds = PageTime) const;
    void CheckSetupAlone() const;
    // The whole screen once it has settled, for SettleTime at the most (the
    // progress dialog, which keeps changing, gets little).
    void Picture(const char* Name, int SettleTime = 5000);
    void ChooseLanguage();
    void WatchInstallation();
    void Uninstall(const std::string& InstallDir);

    std::string Out;
    TProgram Setup;
    HWND Main = nullptr;
};

// What a message box, the exit question or the overwrite prompt of Setup
// says, when one is open: none of them belongs to the walk.
std::string QuestionText(DWORD ProcessId)
{
    for (HWND Window : TopLevelWindows(ProcessId)) {
        HWND Said = nullptr;
        if (ClassName(Window) == "#32770")
            Said = Control(Window, 0xFFFF);  // a message box's text
        else if (!(Said = Control(Window, OverwriteFormId::OverwriteLabel)))
            Said = Control(Window, ExitFormId::TextLabel);
        if (Said || ClassName(Window) == "#32770")
            return "\"" + Text(Window) + "\"" + (Said ? ": " + Text(Said) : "");
    }
    return {};
}

void TWalk::CheckSetupAlone() const
{
    if (!Setup.Running())
        throw std::runtime_error("Setup.exe ended (exit status " + std::to_string(Setup.ExitCode()) + ")");
    std::string Question = QuestionText(Setup.ProcessId());
    if (!Question.empty())
        throw std::runtime_error("Setup.exe showed " + Question);
}

void TWalk::WaitForPage(int Panel, const char* Name, int Milliseconds) const
{
    bool Shown = WaitUntil(
        [&] {
            CheckSetupAlone();
            return IsShown(Item(Panel));
        },
        Milliseconds);
    if (!Shown)
        throw std::runtime_error(std::string("the ") + Name + " did not appear within " +
                                 std::to_string(Milliseconds / 1000) + " s");
    std::printf("page: %s\n", Name);
    std::fflush(stdout);
}

void TWalk::Press(int Button) const
{
    HWND Window = Item(Button);
    if (!WaitUntil([&] { return IsShown(Window) && IsEnabled(Window); }, PageTime) || !Click(Window))
        throw std::runtime_error("the button " + Text(Window) + " cannot be pressed");
}

void TWalk::Picture(const char* Name, int SettleTime)
{
    std::string Path = Out + "\\" + Name + ".bmp";
    if (!SaveScreenshot(SettledScreen(Setup.ProcessId(), SettleTime), Path))
        throw std::runtime_error("cannot write " + Path);
}

// Points at the entry and clicks it without moving: press and release at
// the same point, as the language page expects of a choice.
void TWalk::ChooseLanguage()
{
    HWND Box = Item(Id::LanguageBox);
    if (!WaitUntil([&] { return !ListEntries(Box).empty(); }, PageTime))
        throw std::runtime_error("the language page lists no pack");
    std::vector<std::string> Entries = ListEntries(Box);
    std::string Listed;
    int Index = -1;
    for (std::size_t I = 0; I < Entries.size(); ++I) {
        Listed += (I ? ", " : "") + Entries[I];
        if (Entries[I] == Language)
            Index = static_cast<int>(I);
    }
    std::printf("  packs listed: %s\n", Listed.c_str());
    if (Index < 0)
        throw std::runtime_error(std::string("the language page does not list ") + Language);
    auto Height = static_cast<int>(SendMessageA(Box, LB_GETITEMHEIGHT, 0, 0));
    auto Top = static_cast<int>(SendMessageA(Box, LB_GETTOPINDEX, 0, 0));
    int X = 20, Y = (Index - Top) * Height + Height / 2;
    MouseMove(Box, X, Y);
    WaitUntil([&] { return ListSelection(Box) == std::vector<int>{Index}; }, 3000);
    Picture("1-language-page");
    MouseDown(Box, X, Y);
    MouseUp(Box, X, Y);
}

// After Next on the confirmation page: the progress dialog comes and goes
// by itself; its picture is taken when it is caught, then the walk waits
// for the finished page.
void TWalk::WatchInstallation()
{
    bool Caught = false;
    bool Finished = WaitUntil(
        [&] {
            for (HWND Window : TopLevelWindows(Setup.ProcessId()))
                if (HWND Bar = Control(Window, ExtractFormId::ProgressBar); Bar && !Caught) {
                    Caught = true;
                    auto Percent = SendMessageA(Bar, PBM_GETPOS, 0, 0);
                    std::printf("dialog: \"%s\" (caught at %ld %%)\n", Text(Window).c_str(),
                                static_cast<long>(Percent));
                    Picture("7-progress-dialog", 150);
                }
            if (IsShown(Item(Id::FinishPanel)))
                return true;
            CheckSetupAlone();
            return false;
        },
        InstallTime);
    if (!Finished)
        throw std::runtime_error("the finished page did not appear within " + std::to_string(InstallTime / 1000) +
                                 " s of Next on the confirmation page" +
                                 (Caught ? "" : "; no progress dialog was seen, so the installation did not start"));
    if (!Caught)
        std::printf("dialog: the progress dialog came and went between two looks\n");
    std::printf("page: finished page\n");
}

// A visible box with the uninstaller's caption of any process but Shown:
// the summary comes from the uninstaller's copy in the temporary folder.
HWND UninstallBox(DWORD Shown)
{
    HWND Box = nullptr;
    DWORD Process = 0;
    while ((Box = FindWindowExA(nullptr, Box, "#32770", UninstallCaption)))
        if (IsWindowVisible(Box) && GetWindowThreadProcessId(Box, &Process) && Process != Shown)
            return Box;
    return nullptr;
}

bool KeyExists(HKEY Root, const char* Path)
{
    HKEY Key;
    if (RegOpenKeyExA(Root, Path, 0, KEY_READ, &Key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(Key);
    return true;
}

// Every file and folder below Dir, one "left:" line each.
int PrintLeft(const std::string& Dir)
{
    int Count = 0;
    WIN32_FIND_DATAA Entry;
    HANDLE Search = FindFirstFileA((Dir + "\\*").c_str(), &Entry);
    if (Search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        const std::string Name = Entry.cFileName;
        if (Name == "." || Name == "..")
            continue;
        std::printf("left: %s\n", (Dir + "\\" + Name).c_str());
        ++Count;
        if (Entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            Count += PrintLeft(Dir + "\\" + Name);
    } while (FindNextFileA(Search, &Entry));
    FindClose(Search);
    return Count;
}

void TWalk::Uninstall(const std::string& InstallDir)
{
    const std::string Uninstaller = InstallDir + "\\Uninst.exe";
    TProgram Original(Uninstaller);
    auto Question = WaitForMessageBox(Original.ProcessId(), PageTime);
    if (!Question)
        throw std::runtime_error("Uninst.exe asked nothing within " + std::to_string(PageTime / 1000) + " s");
    std::printf("uninstall: \"%s\": %s\n", Question->Caption.c_str(), Question->Text.c_str());
    SaveScreenshot(SettledScreen(Original.ProcessId(), 5000), Out + "\\9-uninstall-question.bmp");
    if (!Answer(*Question, "&Yes"))
        throw std::runtime_error("the uninstaller's question has no Yes");
    HWND Summary = nullptr;
    if (!WaitUntil([&] { return (Summary = UninstallBox(Original.ProcessId())) != nullptr; }, InstallTime))
        throw std::runtime_error("no summary of the uninstallation within " + std::to_string(InstallTime / 1000) +
                                 " s");
    DWORD Copy = 0;
    GetWindowThreadProcessId(Summary, &Copy);
    auto Said = WaitForMessageBox(Copy, PageTime);
    if (!Said)
        throw std::runtime_error("the summary went away");
    std::printf("uninstall: \"%s\": %s\n", Said->Caption.c_str(), Said->Text.c_str());
    SaveScreenshot(SettledScreen(Copy, 5000), Out + "\\10-uninstall-summary.bmp");
    if (!Answer(*Said, "OK"))
        throw std::runtime_error("the summary has no OK");
    if (!Original.WaitForExit(PageTime))
        throw std::runtime_error("Uninst.exe did not end after the summary");
    std::printf("Uninst.exe ended with %lu\n", Original.ExitCode());
    // It goes once it has ended: its copy deletes it.
    WaitUntil([&] { return GetFileAttributesA(Uninstaller.c_str()) == INVALID_FILE_ATTRIBUTES; }, PageTime);

    char Programs[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, Programs, CSIDL_PROGRAMS, FALSE);
    int Left = 0;
    for (const std::string& Dir : {InstallDir, std::string(Programs) + "\\Lexovant"})
        if (GetFileAttributesA(Dir.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::printf("left: %s\n", Dir.c_str());
            Left += 1 + PrintLeft(Dir);
        }
    const std::pair<HKEY, const char*> Keys[] = {
        {HKEY_LOCAL_MACHINE, "Software\\Lexovant"},
        {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant"},
        {HKEY_CLASSES_ROOT, ".wdl"},
        {HKEY_CLASSES_ROOT, "Lexovant.Wordlist"},
    };
    for (const auto& [Root, Path] : Keys)
        if (KeyExists(Root, Path)) {
            std::printf("left: %s\\%s\n", Root == HKEY_CLASSES_ROOT ? "HKEY_CLASSES_ROOT" : "HKEY_LOCAL_MACHINE", Path);
            ++Left;
        }
    if (Left == 0)
        std::printf("left: nothing\n");
}

void TWalk::Run()
{
    Main = WaitForWindow(Setup.ProcessId(), "Lexovant Setup", PageTime);
    if (!Main)
        throw std::runtime_error("the window \"Lexovant Setup\" did not appear within " +
                                 std::to_string(PageTime / 1000) + " s");
    WaitForPage(Id::LanguagePanel, "language page");
    ChooseLanguage();

    WaitForPage(Id::WelcomePanel, "welcome page");
    Picture("2-welcome-page");
    Press(Id::NextButton);

    WaitForPage(Id::LicencePanel, "licence page");
    Press(Id::AgreeRadio);
    if (!WaitUntil([&] { return IsEnabled(Item(Id::NextButton)); }, PageTime))
        throw std::runtime_error("Next stays disabled after the agree choice");
    Picture("3-licence-page");
    Press(Id::NextButton);

    WaitForPage(Id::InstallDirPanel, "directory page");
    std::string InstallDir = Text(Item(Id::InstallDirEdit));
    std::printf("  directory: %s\n", InstallDir.c_str());
    Picture("4-directory-page");
    Press(Id::NextButton);

    WaitForPage(Id::ProgFolderPanel, "program-folder page");
    std::printf("  program folder: %s\n", Text(Item(Id::ProgFolderEdit)).c_str());
    Picture("5-program-folder-page");
    Press(Id::NextButton);

    WaitForPage(Id::ConfirmPanel, "confirmation page");
    Picture("6-confirmation-page");
    Press(Id::NextButton);

    WatchInstallation();
    Picture("8-finished-page");
    Press(Id::FinishButton);
    if (!Setup.WaitForExit(PageTime))
        throw std::runtime_error("Setup.exe did not end after Finish");
    if (Setup.ExitCode() != 0)
        throw std::runtime_error("Setup.exe ended with status " + std::to_string(Setup.ExitCode()) + " after Finish");
    std::printf("Setup.exe ended after Finish\n");

    std::string Log = InstallDir + "\\Install.log";
    if (!CopyFileA(Log.c_str(), (Out + "\\Install.log").c_str(), FALSE))
        throw std::runtime_error("cannot copy " + Log + " (error " + std::to_string(GetLastError()) + ")");
    std::printf("installed in: %s\n", InstallDir.c_str());
    std::fflush(stdout);

    Uninstall(InstallDir);
}

}  // namespace

int main(int Count, char** Arguments)
{
    if (Count != 3) {
        std::fprintf(stderr, "usage: DemoWalk SETUP_EXE OUT_DIR\n");
        return 2;
    }
    std::string OutDir = WindowsPath(Arguments[2]);
    try {
        TWalk Walk(WindowsPath(Arguments[1]), OutDir);
        try {
            Walk.Run();
        } catch (...) {
            Walk.SaveFailureScreen();
            throw;
        }
    } catch (const std::exception& Error) {
        std::fflush(stdout);
        std::fprintf(stderr, "DemoWalk: %s\n", Error.what());
        return 1;
    }
    return 0;
}
