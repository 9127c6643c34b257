#include "InstalledTexts.h"

#include "EntryName.h"
#include "NativeFileSystem.h"
#include "Registry.h"
#include "Unit_Paths.h"

TUninstallTexts InstalledTexts(const std::string& InstallDir)
{
    std::optional<std::string> Language;
    {
        TRegistry Reg(HKEY_LOCAL_MACHINE);
        if (Reg.OpenKey("\\Software\\Lexovant"))
            Language = Reg.ReadString("Language");
    }
    // The name becomes a file name in the install directory: one that
    // would lead elsewhere is no language.
    const std::string Pack = Language ? *Language + ".lng" : std::string();
    if (!Language || Language->empty() || Pack.find('\\') != std::string::npos || UnsafeNameReason(Pack))
        return BuiltInUninstallTexts();
    NativeFileSystem Files;
    return LoadUninstallTexts(Files, CombinePath(InstallDir, Pack));
}
