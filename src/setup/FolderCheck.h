#pragma once
// The test that Next on the directory and program-folder pages makes of a
// typed path, also made of /DIR and /GROUP before an unattended run
// changes anything.
#include <windows.h>

#include <optional>
#include <string>

// True when Path is an existing directory that is no junction or symbolic
// link, or one that can be made (it is made and removed again at once, so
// the disk is left as it was).
bool FolderCheck(const std::string& Path);

// The installation directory that Typed names, absolute and without a
// trailing backslash (a root keeps its own); nothing when it fails the
// check.
std::optional<std::string> CheckedInstallDir(const std::string& Typed);

// The program folder that Typed names below the Start-menu Programs folder,
// without a trailing backslash; nothing when it fails the check.
std::optional<std::string> CheckedProgFolder(const std::string& Typed, HWND Owner);
