#pragma once
// The checker's verdict on one pack: the installer's loading rules, and what
// a translator needs to hear when a pack breaks them or may show wrongly.
#include "UninstallTexts.h"
#include "Unit_LanguagePack.h"

#include <optional>
#include <string>
#include <vector>

enum TCheckStatus { CheckPassed = 0, CheckFailed = 1, CheckTrouble = 2 };

struct TPackReport {
    TCheckStatus Status = CheckPassed;
    // "ok", or why the installer would not load the pack ("line N: reason").
    std::string Verdict;
    // Lines that do not stop the pack from loading, "line N: ..." or a text.
    std::vector<std::string> Warnings;
    // The uninstaller's texts, when the pack carries them.
    std::optional<TUninstallTexts> Uninstall;
};

// Checks the bytes of a pack; Pack holds its texts when it loads.
TPackReport CheckPack(const std::string& Bytes, TLanguagePack& Pack);
