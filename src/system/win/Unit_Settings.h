#pragma once
// What the installation leaves in the registry: the product key with the
// chosen language, the uninstall entry that the next run finds it by, and
// the association of word-list files (.wdl) with the program.
#include <string>
#include <vector>

class TRunObserver;

// Writes every key and value, creating missing keys; existing values of the
// same names are replaced and nothing else is touched. The texts of the
// association come from the current language pack. A value that cannot be
// written raises TRegistryError "Failed to set data for '<name>'"; what was
// written before stays. Observer, when given, is told of each value written.
//
// The uninstall entry also gets what the system's list of installed
// programs shows: the program's icon, version, publisher, the directory,
// the unattended uninstall command, the size of what Install.log names
// (in KiB; left out when the log cannot be read) and that the entry offers
// neither a change nor a repair.
void WriteSettings(const std::string& LanguageName, const std::string& InstallDir, TRunObserver* Observer = nullptr);

// Takes back what WriteSettings wrote for the installation in InstallDir:
// the product key's language and the uninstall entry while the entry names
// this installation's uninstaller (or there is none), the association while
// its command opens this installation's program (or, once the removal has
// taken the verb keys away, its icon is this program's); keys go only when
// nothing else is left in them. Another installation's settings stay as
// they are. Observer, when given, is told of each key removed. Returns the
// keys that should have gone but are still there.
std::vector<std::string> RemoveSettings(const std::string& InstallDir, TRunObserver* Observer = nullptr);
