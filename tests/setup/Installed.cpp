/*
 * Shared checks for finished installations. ExpectInstalled compares every medium file with its
 * source through SameBytes, then builds the whole expected Install.log from the medium's file
 * list, the logged packs and the shortcut names, with stamps read from the files on disk at check
 * time, so the log must record each file's current last-write time. It then loads each shortcut
 * and reads the registry values. LogLines and Stamp are also used on their own by tests that check
 * partial logs.
 */
#include "Installed.h"

#include "FileChecks.h"
#include "InstallMedium.h"
#include "SetupRun.h"
#include "ShellLink.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

// Paired by index with ShortcutTargets; ExpectInstalled walks both together.
const std::vector<std::string> ShortcutNames = {"Lexovant.lnk", "Read me.lnk", "Uninstall Lexovant.lnk"};
const std::vector<std::string> ShortcutTargets = {"Lexovant.exe", "ReadMe.txt", "Uninst.exe"};

// Whether two files hold the same bytes, read a block at a time (the large
// payloads do not fit twice into a 32-bit process).
bool SameBytes(const std::string& Path, const std::string& Original)
{
    std::ifstream A(Path, std::ios::binary), B(Original, std::ios::binary);
    if (!A || !B)
        return false;
    std::string BlockA(1 << 20, '\0'), BlockB(1 << 20, '\0');
    for (;;) {
        A.read(BlockA.data(), static_cast<std::streamsize>(BlockA.size()));
        B.read(BlockB.data(), static_cast<std::streamsize>(BlockB.size()));
        // Unequal counts mean unequal lengths; only the bytes actually read are compared.
        if (A.gcount() != B.gcount() ||
            BlockA.compare(0, static_cast<std::size_t>(A.gcount()), BlockB, 0, static_cast<std::size_t>(B.gcount())) != 0)
            return false;
        // A short read sets the stream's fail state, so the next read returns 0. Example: two 1.5
        // MiB files read 1 MiB, then 0.5 MiB, then 0 each, giving true.
        if (A.gcount() == 0)
            return true;
    }
}

// The log's lines; the CR LF after the last one ends it.
std::vector<std::string> LogLines(const std::string& InstallDir)
{
    std::string Text = ReadWholeFile(InstallDir + "\\Install.log");
    std::vector<std::string> Lines;
    std::string::size_type From = 0;
    // Example: "a\r\nb\r\n" gives {"a", "b"} and leaves From at 6, the text's size.
    for (std::string::size_type End; (End = Text.find("\r\n", From)) != std::string::npos; From = End + 2)
        Lines.push_back(Text.substr(From, End - From));
    // A tail without CR LF is not returned as a line, and this expectation reports it.
    EXPECT_EQ(From, Text.size()) << "the log ends with CR LF";
    return Lines;
}

// A file's last-write time, local, packed as MS-DOS date and time.
std::string Stamp(const std::string& Path)
{
    WIN32_FIND_DATAA Data;
    HANDLE Search = FindFirstFileA(Path.c_str(), &Data);
    // A text that is never a number, so a failed log comparison names the missing file.
    if (Search == INVALID_HANDLE_VALUE)
        return "missing " + Path;
    FindClose(Search);
    FILETIME Local;
    WORD Date = 0, Time = 0;
    FileTimeToLocalFileTime(&Data.ftLastWriteTime, &Local);
    FileTimeToDosDateTime(&Local, &Date, &Time);
    // Date in the high 16 bits, time in the low; printed as a signed 32-bit number, so a value
    // with its top bit set shows as negative.
    return std::to_string(static_cast<std::int32_t>((static_cast<std::uint32_t>(Date) << 16) | Time));
}

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";

// What a whole installation leaves: every file of the medium byte for
// byte, the log line by line, the shortcuts and the registry values.
void ExpectInstalled(const TInstallMedium& Medium, const std::string& Dir,
                     const std::vector<std::string>& LoggedPacks)
{
    for (const std::string& Name : Medium.Files())
        EXPECT_TRUE(SameBytes(Dir + "\\" + Name, Medium.Source(Name))) << Name;

    // The fixed head of the log, then sections each closed by an empty line: the program files as
    // name and stamp pairs, then the shortcuts.
    std::vector<std::string> Expected = {"Lexovant installation log", "0", "", "{program folder}", "Lexovant",
                                         "", "{program files}"};
    for (const std::string& Name : Medium.Files()) {
        Expected.push_back(Name);
        Expected.push_back(Stamp(Dir + "\\" + Name));
    }
    // Packs follow the medium's files; one kept by answering No is left out of LoggedPacks and so
    // of the log.
    for (const std::string& Pack : LoggedPacks) {
        Expected.push_back(Pack);
        Expected.push_back(Stamp(Dir + "\\" + Pack));
    }
    Expected.push_back("");
    Expected.push_back("{program folder files}");
    const std::string Folder = ProgramsFolder() + "\\Lexovant";
    for (const std::string& Link : ShortcutNames) {
        Expected.push_back(Link);
        Expected.push_back(Stamp(Folder + "\\" + Link));
    }
    Expected.push_back("");
    EXPECT_EQ(LogLines(Dir), Expected);

    // Each shortcut must point into Dir and start there.
    for (std::size_t I = 0; I < ShortcutNames.size(); ++I) {
        TShellLink Link;
        ASSERT_EQ(Link.Load(Folder + "\\" + ShortcutNames[I]), S_OK) << ShortcutNames[I];
        EXPECT_EQ(Link.Path(), Dir + "\\" + ShortcutTargets[I]);
        EXPECT_EQ(Link.WorkingDirectory(), Dir);
    }

    // The language is English whatever Dir is, so these checks hold only for runs that chose the
    // English pack.
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, "Software\\Lexovant", "Language"), "English");
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "DisplayName"), "Lexovant");
    EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, UninstallKey, "UninstallString"), Dir + "\\Uninst.exe");
    EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, ".wdl", ""), "Lexovant.Wordlist");
    EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, "Lexovant.Wordlist", ""), "Lexovant word list");
    EXPECT_EQ(RegistryString(HKEY_CLASSES_ROOT, "Lexovant.Wordlist\\Shell\\open\\command", ""),
              "\"" + Dir + "\\Lexovant.exe\" \"%1\"");
}

