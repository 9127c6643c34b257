#include "Unit_Settings.h"

#include "Registry.h"
#include "RunObserver.h"
#include "ShellApi.h"
#include "Unit_LanguagePack.h"
#include "Unit_Paths.h"

#include <stdexcept>

namespace {

// Writes one string value of the open key Path (below Root), telling
// Observer.
void WriteValue(TRegistry& Reg, const char* Root, const std::string& Path, const std::string& Name,
                const std::string& Value, TRunObserver* Observer)
{
    Reg.WriteString(Name, Value);
    Report(Observer, "Registry " + std::string(Root) + Path + ": " + (Name.empty() ? "(default)" : Name) + " = " + Value);
}

// Opens Path below HKEY_CLASSES_ROOT, creating it when missing, writes
// Value as its default value and closes it.
void WriteDefault(TRegistry& Reg, const std::string& Path, const std::string& Value, TRunObserver* Observer)
{
    Reg.OpenKey(Path, true);
    WriteValue(Reg, "HKCR", Path, "", Value, Observer);
    Reg.CloseKey();
}

}  // namespace

void WriteSettings(const std::string& LanguageName, const std::string& InstallDir, TRunObserver* Observer)
{
    if (!LanguagePack)
        throw std::logic_error("No language has been chosen");
    const std::string Program = CombinePath(InstallDir, "Lexovant.exe");
    TRegistry Reg(HKEY_LOCAL_MACHINE);

    const std::string ProductKey = "\\Software\\Lexovant";
    Reg.OpenKey(ProductKey, true);
    WriteValue(Reg, "HKLM", ProductKey, "Language", LanguageName, Observer);
    Reg.CloseKey();

    const std::string UninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";
    Reg.OpenKey(UninstallKey, true);
    WriteValue(Reg, "HKLM", UninstallKey, "DisplayName", "Lexovant", Observer);
    // Unquoted: start-up takes the directory of this value as it stands.
    WriteValue(Reg, "HKLM", UninstallKey, "UninstallString", CombinePath(InstallDir, "Uninst.exe"), Observer);
    Reg.CloseKey();

    Reg.SetRootKey(HKEY_CLASSES_ROOT);
    WriteDefault(Reg, "\\.wdl", "Lexovant.Wordlist", Observer);
    WriteDefault(Reg, "\\Lexovant.Wordlist", LanguagePack->WordlistTypeText, Observer);
    WriteDefault(Reg, "\\Lexovant.Wordlist\\DefaultIcon", Program + ",1", Observer);
    WriteDefault(Reg, "\\Lexovant.Wordlist\\Shell", "open", Observer);
    Reg.OpenKey("\\Lexovant.Wordlist\\Shell\\open", true);
    Reg.CloseKey();
    // The program path quoted as well: unquoted, a path with blanks lets
    // Windows start C:\Program.exe instead.
    WriteDefault(Reg, "\\Lexovant.Wordlist\\Shell\\open\\command", "\"" + Program + "\" \"%1\"", Observer);

    // Explorer shows the new association without a restart.
    ShellApi::ChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}
