#pragma once
// The uninstaller's texts. A pack may carry them in a section of its own
// after ":main", which the installer never reads:
//
//     :main
//     :uninstall
//     (seven texts, each may follow comment lines, as in the main part)
//     :end
//
// The section is there when the line right after ":main" is ":uninstall".
// Without it, or when it is broken, the uninstaller speaks built-in English.
#include "Unit_LanguagePack.h"

#include <string>

class ByteSource;
class FileSystem;

struct TUninstallTexts {
    static constexpr int SlotCount = 7;

    std::string UninstallCaptionText;   // caption of every box
    std::string UninstallQuestionText;  // the one question before anything is removed
    std::string NoLogText;              // %f%: the log's path
    std::string RemovedText;
    std::string KeptChangedText;        // heads the list of changed files
    std::string KeptOtherText;          // heads the list of files that were not installed
    std::string NotRemovedText;         // heads the list of what could not be removed

    std::string& Slot(int Number);
    const std::string& Slot(int Number) const;
    static const char* SlotName(int Number);
};

// The texts in English, for a pack without the section.
TUninstallTexts BuiltInUninstallTexts();

enum class TSectionState { Absent, Loaded, Broken };

// Reads the section from Reader, placed just after ":main". Texts are
// filled in order as far as they are read; Problem names the line of a
// broken section.
TSectionState ReadUninstallSection(LineReader& Reader, TUninstallTexts& Texts, TPackProblem& Problem);

// The whole pack: Loaded only when the pack itself loads and carries a
// whole section; Absent when it loads without one; Broken otherwise.
TSectionState ParseUninstallTexts(ByteSource& Source, TUninstallTexts& Texts, TPackProblem* Problem = nullptr);

// The pack at Path's section, or the built-in texts when the pack is
// missing, unreadable, malformed or without a whole section.
TUninstallTexts LoadUninstallTexts(FileSystem& Files, const std::string& Path);
