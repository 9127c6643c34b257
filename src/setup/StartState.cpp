#include "StartState.h"

#include "FileError.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "NativeFileSystem.h"
#include "Registry.h"
#include "ShellFolders.h"
#include "Unit_Paths.h"

#include <optional>

namespace {

const char* const UninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";
const char* const CurrentVersionKey = "\\Software\\Microsoft\\Windows\\CurrentVersion";

std::optional<std::string> ProgramFolderFromLog(const std::string& LogPath)
{
    NativeFileSystem Files;
    try {
        FileSource Log(Files.OpenRead(LogPath));
        return ReadProgramFolder(Log);
    } catch (const FileError&) {
        return std::nullopt;  // a log that cannot be opened counts as missing,
    } catch (const ReadError&) {
        return std::nullopt;  // and so does one that cannot be read
    }
}

}  // namespace

void FindPreviousInstallation(TSetupPars& Pars)
{
    Pars.Page = 0;
    Pars.PrevInstallDir.clear();
    Pars.PrevProgFolder.clear();
    Pars.PrevInstallFound = false;

    TRegistry Registry(HKEY_LOCAL_MACHINE);
    if (Registry.OpenKey(UninstallKey)) {
        if (std::optional<std::string> Uninstaller = Registry.ReadString("UninstallString")) {
            Pars.PrevInstallDir = DirectoryOf(*Uninstaller);
            // Only an absolute directory (a relative one would point into
            // the current directory, the installation medium) that is a
            // program's own: the removal deletes what the log there lists,
            // and a drive root or the Windows folder is nobody's to clear.
            if (IsAbsolute(Pars.PrevInstallDir) && !IsSharedSystemFolder(Pars.PrevInstallDir)) {
                if (auto Folder = ProgramFolderFromLog(CombinePath(Pars.PrevInstallDir, "Install.log"))) {
                    Pars.PrevProgFolder = *Folder;
                    Pars.PrevInstallFound = true;
                }
            }
            Pars.InstallDir = Pars.PrevInstallDir;
            Pars.ProgFolder = Pars.PrevProgFolder;
        }
    }
    if (!Pars.PrevInstallFound) {
        Pars.InstallDir = "C:\\Program Files\\Lexovant";
        if (Registry.OpenKey(CurrentVersionKey)) {
            std::optional<std::string> ProgramFiles = Registry.ReadString("ProgramFilesDir");
            // An empty value would give a relative directory.
            if (ProgramFiles && !ProgramFiles->empty())
                Pars.InstallDir = CombinePath(*ProgramFiles, "Lexovant");
        }
        Pars.ProgFolder = "Lexovant";
    }
}
