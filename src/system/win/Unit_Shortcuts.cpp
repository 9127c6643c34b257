#include "Unit_Shortcuts.h"

#include "ComApartment.h"
#include "DirectoryPath.h"
#include "Error.h"
#include "FindFile.h"
#include "ShellFolders.h"
#include "ShellLink.h"
#include "Unit_LanguagePack.h"
#include "Unit_Logfile.h"
#include "Unit_Paths.h"

void CreateShortcuts(HWND Owner, const std::string& InstallDir, const std::string& ProgFolder, TLogFile& Log)
{
    if (!LanguagePack)
        throw TError("No language has been chosen");
    const std::string Programs = GetProgramsFolder(Owner);
    // Joined to nothing, the links would land in the current directory:
    // the installation medium.
    if (Programs.empty())
        throw TError("Could not find the Start-menu Programs folder");
    Log.BeginProgramFolderFiles();
    const std::string Folder = CombinePath(Programs, ProgFolder);
    const TLanguagePack& Pack = *LanguagePack;
    const struct {
        std::string Target, Name;
    } Shortcuts[] = {
        {"Lexovant.exe", Pack.ProgramShortcutText},
        {Pack.ExtraShortcutTarget, Pack.ExtraShortcutText},
        {"Uninst.exe", Pack.UninstallShortcutText},
    };

    // COM on this thread while the links are made, and only then: nothing
    // before needs it, and starting it cost Setup's first page some 20 ms.
    // A shell link needs no window, so no single-threaded apartment either.
    TComApartment Com(COINIT_MULTITHREADED);
    // One object serves all three links.
    TShellLink Link;
    for (const auto& Shortcut : Shortcuts) {
        // The results are not tested here: a link that failed to save shows
        // as a missing file, recorded as NoFileStamp, which a later removal
        // leaves alone.
        Link.SetPath(CombinePath(InstallDir, Shortcut.Target));
        Link.SetWorkingDirectory(InstallDir);
        const std::string FileName = Shortcut.Name + ".lnk";
        const std::string LinkPath = CombinePath(Folder, FileName);
        MakeSureDirectoryPathExists(LinkPath);
        Link.Save(LinkPath);
        Log.WriteLine(FileName);
        Log.WriteNumber(FileStampOf(LinkPath));
    }
}
