#pragma once
// The uninstaller speaks the language the product was installed in: the one
// the product key names, from that pack's copy in the install directory.
#include "UninstallTexts.h"

#include <string>

// The texts of the installed language, or built-in English when the key,
// the pack or its section is missing or cannot be read.
TUninstallTexts InstalledTexts(const std::string& InstallDir);
