#pragma once
// The real Setup.exe of a test medium, walked as a user would with the
// defaults: the first pack by a click, the licence agreed, the default
// directory and program folder, Next on the confirmation page.
#include "ControlIds.h"
#include "Driver.h"

#include <string>

class TInstallMedium;

// Where Setup installs on a machine without a previous installation.
std::string DefaultDirectory();

class TSetupRun {
public:
    // Started in WorkDir; the medium's own folder when empty.
    explicit TSetupRun(const TInstallMedium& Medium, const std::string& WorkDir = {});

    HWND Item(int Id) const { return Driver::Control(Main, Id); }
    bool Shows(int Panel, int Milliseconds) const;
    Driver::TProgram& Program() { return Setup; }

    // Up to and including Next on the confirmation page.
    void Install();
    // The finished page, then Finish: Setup ends with 0.
    void Finish();

private:
    Driver::TProgram Setup;
    HWND Main = nullptr;
};
