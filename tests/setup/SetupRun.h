#pragma once
// The real Setup.exe of a test, walked as a user walks it: the first pack by
// a click, the licence agreed, a directory typed or the one offered, the
// default program folder, Next on the confirmation page; then the finished
// page or the prompts on the way.
#include "ControlIds.h"
#include "Driver.h"

#include <optional>
#include <string>
#include <vector>

class TInstallMedium;

// A string value of the registry; nothing when it is not there.
std::optional<std::string> RegistryString(HKEY Root, const std::string& Key, const std::string& Name);

// The directory that Setup offers on a machine without a previous
// installation: the program-files folder as a 32-bit program sees it, and
// "Lexovant".
std::string DefaultDirectory();

// From the welcome page of the wizard Main to its directory page: Next, the
// licence agreed, Next.
void WelcomeToDirectoryPage(HWND Main);

class TSetupRun {
public:
    // Started in WorkDir with Arguments.
    TSetupRun(const std::string& SetupExe, const std::string& WorkDir, const std::string& Arguments = {});
    // Started in WorkDir, the medium's own folder when empty, with
    // Arguments; its language page must list the medium's two packs.
    explicit TSetupRun(const TInstallMedium& Medium, const std::string& WorkDir = {},
                       const std::string& Arguments = {});

    HWND Item(int Id) const { return Driver::Control(Main, Id); }
    bool Shows(int Panel, int Milliseconds = 10000) const;
    DWORD Process() const { return Setup.ProcessId(); }
    Driver::TProgram& Program() { return Setup; }
    // Whether the wizard's thread takes messages.
    bool Answers() const;

    // The first pack (from the list, when there is one), the licence
    // accepted: ends on the directory page.
    void ToDirectoryPage();
    // On from there with InstallDir typed (the offered one when empty) and
    // the default program folder: ends on the confirmation page. Returns the
    // directory that was offered.
    std::string ToConfirmation(const std::string& InstallDir = {});
    // Next on the confirmation page.
    void Install();
    // The finished page as the run leaves it (in English), then Finish ends
    // the program without a question and with 0.
    void ExpectFinishedThenFinish();
    // The error box that the run shows instead of the finished page,
    // answered with OK: its text.
    std::string AnswerErrorBox();
    // The overwrite prompt for File, answered with one of its buttons. The
    // same window serves every prompt, so each waits for its own text.
    void AnswerOverwrite(const std::string& File, int Button);

private:
    Driver::TProgram Setup;
    HWND Main = nullptr;
    std::vector<std::string> Packs;  // what the language page must list; any when empty
};
