// lngcheck: checks language packs by exactly the installer's loading rules,
// and says in a translator's words what is wrong.
//
//   lngcheck [--fit] FILE...     one line per file: "FILE: ok" or "FILE: line N: reason";
//                                warnings on standard error
//   lngcheck --dump [--raw] FILE the forty decoded texts of a pack that loads,
//                                then the uninstaller's seven (U1..U7) when it has them
//
// --fit (Windows build only) also measures the texts on the installer's
// windows. Exit status: 0 all packs load, 1 one does not (or its licence
// choices look alike), 2 bad usage or a file that cannot be opened or read.
#include "FileError.h"
#include "LineReader.h"
#include "NativeFileSystem.h"
#include "PackCheck.h"
#include "TerminalText.h"

#ifdef _WIN32
#include "Fit.h"
#endif

#include <algorithm>
#include <cstdio>
#include <optional>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: lngcheck [--fit] FILE...\n       lngcheck --dump [--raw] FILE\n");
    return CheckTrouble;
}

// A text as one printable line: \\ for a backslash, \r and \n, \xHH for the
// other control bytes and 7F; every other byte as it is.
std::string Printable(const std::string& Text)
{
    std::string Out;
    for (unsigned char C : Text) {
        if (C == '\\')
            Out += "\\\\";
        else if (C == '\r')
            Out += "\\r";
        else if (C == '\n')
            Out += "\\n";
        else if (C < 0x20 || C == 0x7F) {
            char Hex[5];
            std::snprintf(Hex, sizeof Hex, "\\x%02X", C);
            Out += Hex;
        } else
            Out += static_cast<char>(C);
    }
    return Out;
}

struct TOptions {
    bool Dump = false, Raw = false, Fit = false;
    std::vector<const char*> Files;
};

// Checks one file, prints its line and its warnings; returns its status.
TCheckStatus Check(const char* File, const TOptions& Options, TLanguagePack& Pack,
                   std::optional<TUninstallTexts>* Uninstall = nullptr)
{
    NativeFileSystem Files;
    std::unique_ptr<FileReader> Opened;
    try {
        Opened = Files.OpenRead(File);
    } catch (const FileError&) {
        std::printf("%s: the file cannot be opened\n", File);
        return CheckTrouble;
    }
    FileSource In(std::move(Opened));
    std::string Bytes;
    try {
        char Chunk[64 * 1024];
        while (std::size_t Count = In.Read(Chunk, sizeof Chunk))
            Bytes.append(Chunk, Count);
    } catch (const ReadError&) {
        std::printf("%s: the file cannot be read\n", File);
        return CheckTrouble;
    }
    TPackReport Report = CheckPack(Bytes, Pack);
#ifdef _WIN32
    try {
        if (Options.Fit && Report.Status == CheckPassed)
            CheckFit(Pack, Report);
    } catch (const std::exception& Error) {
        std::printf("%s: the texts cannot be measured: %s\n", File, Error.what());
        return CheckTrouble;
    }
#endif
    if (Report.Status != CheckPassed || !Options.Dump)
        std::printf("%s: %s\n", File, Report.Verdict.c_str());
    for (const std::string& Warning : Report.Warnings)
        std::fprintf(stderr, "%s: warning: %s\n", File, Warning.c_str());
    if (Uninstall)
        *Uninstall = Report.Uninstall;
    return Report.Status;
}

int Dump(const TLanguagePack& Pack, const std::optional<TUninstallTexts>& Uninstall, bool Raw)
{
    const TTerminalText Terminal = TTerminalText::OfThisTerminal();
    if (!Raw)
        std::fprintf(stderr, "lngcheck: the texts are shown in %s, converted from the pack's Windows-1252 "
                             "(--raw shows its bytes)\n", Terminal.Name().c_str());
    for (int Number = 1; Number <= TLanguagePack::SlotCount; ++Number) {
        std::string Line = std::string(Number < 10 ? "0" : "") + std::to_string(Number) + " " +
                           TLanguagePack::SlotName(Number) + "=" + Printable(Pack.Slot(Number)) + "\n";
        if (Raw)
            std::fputs(Line.c_str(), stdout);
        else
            Terminal.Write(Line);
    }
    // The uninstaller's section, its texts numbered apart.
    for (int Number = 1; Uninstall && Number <= TUninstallTexts::SlotCount; ++Number) {
        std::string Line = "U" + std::to_string(Number) + " " + TUninstallTexts::SlotName(Number) + "=" +
                           Printable(Uninstall->Slot(Number)) + "\n";
        if (Raw)
            std::fputs(Line.c_str(), stdout);
        else
            Terminal.Write(Line);
    }
    return CheckPassed;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions Options;
    bool TakeOptions = true;
    for (int I = 1; I < argc; ++I) {
        const char* Arg = argv[I];
        if (TakeOptions && std::strcmp(Arg, "--") == 0)
            TakeOptions = false;
        else if (TakeOptions && std::strcmp(Arg, "--dump") == 0)
            Options.Dump = true;
        else if (TakeOptions && std::strcmp(Arg, "--raw") == 0)
            Options.Raw = true;
        else if (TakeOptions && std::strcmp(Arg, "--fit") == 0)
            Options.Fit = true;
        else if (TakeOptions && Arg[0] == '-' && Arg[1] != '\0')
            return Usage();
        else
            Options.Files.push_back(Arg);
    }
    if (Options.Files.empty() || (Options.Dump && (Options.Files.size() != 1 || Options.Fit)) ||
        (Options.Raw && !Options.Dump))
        return Usage();
#ifndef _WIN32
    if (Options.Fit) {
        std::fprintf(stderr, "lngcheck: --fit measures texts with the installer's fonts and needs the Windows "
                             "build, lngcheck.exe (under Wine: build/win32/tools/lngcheck/lngcheck.exe)\n");
        return CheckTrouble;
    }
#endif

    if (Options.Dump) {
        TLanguagePack Pack;
        std::optional<TUninstallTexts> Uninstall;
        TCheckStatus Status = Check(Options.Files[0], Options, Pack, &Uninstall);
        return Status == CheckPassed ? Dump(Pack, Uninstall, Options.Raw) : Status;
    }
    int Worst = CheckPassed;
    for (const char* File : Options.Files) {
        TLanguagePack Pack;
        Worst = std::max<int>(Worst, Check(File, Options, Pack));
    }
    return Worst;
}
