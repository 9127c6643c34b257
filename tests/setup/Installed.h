#pragma once
// What a whole installation of a test medium must leave on the machine, the
// same whichever way Setup was run (the wizard or the command line).
#include <string>
#include <vector>

class TInstallMedium;

extern const std::vector<std::string> ShortcutNames;    // the English pack's shortcuts
extern const std::vector<std::string> ShortcutTargets;  // what each leads to, in the same order
extern const std::string UninstallKey;                  // below HKEY_LOCAL_MACHINE

// Whether two files hold the same bytes, read a block at a time (the large
// payloads do not fit twice into a 32-bit process).
bool SameBytes(const std::string& Path, const std::string& Original);

// The lines of InstallDir's Install.log; the CR LF after the last one ends it.
std::vector<std::string> LogLines(const std::string& InstallDir);

// A file's last-write time, local, packed as MS-DOS date and time.
std::string Stamp(const std::string& Path);

// Every file of the medium byte for byte in Dir, Install.log line by line
// with the stamps of the files as they are, the English shortcuts in the
// program folder "Lexovant" and the registry values, for the language
// English.
void ExpectInstalled(const TInstallMedium& Medium, const std::string& Dir,
                     const std::vector<std::string>& LoggedPacks = {"English.lng", "Nederlands.lng"});
