#include "Unit_Settings.h"

#include "Error.h"
#include "FileError.h"
#include "LineReader.h"
#include "LogReaders.h"
#include "NativeFileSystem.h"
#include "Product.h"
#include "Registry.h"
#include "RemovalPlan.h"
#include "RunObserver.h"
#include "ShellApi.h"
#include "Unit_LanguagePack.h"
#include "Unit_Paths.h"
#include "Unit_Uninstall.h"

#include <optional>

namespace {

// Writes one string value of the open key Path (below Root), telling
// Observer. Names and paths are plain texts: every call would otherwise
// build and free strings of its own.
void WriteValue(TRegistry& Reg, const char* Root, const char* Path, const char* Name, const std::string& Value,
                TRunObserver* Observer)
{
    Reg.WriteString(Name, Value);
    Report(Observer, "Registry " + std::string(Root) + Path + ": " + (*Name ? Name : "(default)") + " = " + Value);
}

// The same for a number of the open key Path below HKEY_LOCAL_MACHINE.
void WriteNumber(TRegistry& Reg, const char* Path, const char* Name, unsigned long Value, TRunObserver* Observer)
{
    Reg.WriteInteger(Name, Value);
    Report(Observer, "Registry HKLM" + std::string(Path) + ": " + Name + " = " + std::to_string(Value));
}

// Opens Path below HKEY_CLASSES_ROOT, creating it when missing, writes
// Value as its default value and closes it.
void WriteDefault(TRegistry& Reg, const char* Path, const std::string& Value, TRunObserver* Observer)
{
    Reg.OpenKey(Path, true);
    WriteValue(Reg, "HKCR", Path, "", Value, Observer);
    Reg.CloseKey();
}

const char* const ProductKey = "\\Software\\Lexovant";
const char* const UninstallKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lexovant";

// The word-list file type's keys below HKEY_CLASSES_ROOT, which the
// installation writes and the removal takes back.
const char* const TypeKey = "\\Lexovant.Wordlist";
const char* const IconKey = "\\Lexovant.Wordlist\\DefaultIcon";
const char* const ShellKey = "\\Lexovant.Wordlist\\Shell";
const char* const OpenVerbKey = "\\Lexovant.Wordlist\\Shell\\open";
const char* const CommandKey = "\\Lexovant.Wordlist\\Shell\\open\\command";

std::string IconValue(const std::string& Program)
{
    return Program + ",1";
}

std::string OpenCommand(const std::string& Program)
{
    // The program path quoted as well: unquoted, a path with blanks lets
    // Windows start C:\Program.exe instead.
    return "\"" + Program + "\" \"%1\"";
}

// The size of the installed files that Install.log names, in KiB rounded
// up; nothing when the log cannot be read.
std::optional<unsigned long> InstalledKiB(const std::string& InstallDir)
{
    NativeFileSystem Files;
    TLogSections Log;
    try {
        FileSource Source(Files.OpenRead(CombinePath(InstallDir, "Install.log")));
        Log = ReadLogSections(Source);
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const ReadError&) {
        return std::nullopt;
    }
    unsigned long long Bytes = 0;
    for (const TLogEntry& Entry : Log.ProgramFiles) {
        WIN32_FILE_ATTRIBUTE_DATA Data;
        if (StaysInside(Entry.Name) &&
            GetFileAttributesExA(CombinePath(InstallDir, Entry.Name).c_str(), GetFileExInfoStandard, &Data) &&
            !(Data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            Bytes += (static_cast<unsigned long long>(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow;
    }
    return static_cast<unsigned long>((Bytes + 1023) / 1024);
}

bool SameText(const std::optional<std::string>& Value, const std::string& Expected)
{
    return Value && lstrcmpiA(Value->c_str(), Expected.c_str()) == 0;
}

// Deletes the default value of Path when it is Expected (whatever its
// case), then the key when nothing is left in it.
void DeleteDefaultIf(TRegistry& Reg, const std::string& Path, const std::string& Expected)
{
    if (!Reg.OpenKey(Path))
        return;
    if (SameText(Reg.ReadString(""), Expected))
        Reg.DeleteValue("");
    Reg.CloseKey();
    DeleteKeyIfEmpty(Reg, Path);
}

bool KeyExists(TRegistry& Reg, const std::string& Path)
{
    const bool Open = Reg.OpenKey(Path);
    Reg.CloseKey();
    return Open;
}

}  // namespace

void WriteSettings(const std::string& LanguageName, const std::string& InstallDir, TRunObserver* Observer)
{
    if (!LanguagePack)
        throw TError("No language has been chosen");
    const std::string Program = CombinePath(InstallDir, "Lexovant.exe");
    TRegistry Reg(HKEY_LOCAL_MACHINE);

    Reg.OpenKey(ProductKey, true);
    WriteValue(Reg, "HKLM", ProductKey, "Language", LanguageName, Observer);
    Reg.CloseKey();

    const std::string Uninstaller = CombinePath(InstallDir, "Uninst.exe");
    Reg.OpenKey(UninstallKey, true);
    WriteValue(Reg, "HKLM", UninstallKey, "DisplayName", "Lexovant", Observer);
    // Unquoted: start-up takes the directory of this value as it stands.
    WriteValue(Reg, "HKLM", UninstallKey, "UninstallString", Uninstaller, Observer);
    // What the system's list of installed programs shows.
    WriteValue(Reg, "HKLM", UninstallKey, "DisplayIcon", Program + ",0", Observer);
    WriteValue(Reg, "HKLM", UninstallKey, "DisplayVersion", ProductVersion, Observer);
    WriteValue(Reg, "HKLM", UninstallKey, "Publisher", ProductPublisher, Observer);
    WriteValue(Reg, "HKLM", UninstallKey, "InstallLocation", InstallDir, Observer);
    WriteValue(Reg, "HKLM", UninstallKey, "QuietUninstallString", "\"" + Uninstaller + "\" /SILENT", Observer);
    if (std::optional<unsigned long> Size = InstalledKiB(InstallDir))
        WriteNumber(Reg, UninstallKey, "EstimatedSize", *Size, Observer);
    WriteNumber(Reg, UninstallKey, "NoModify", 1, Observer);
    WriteNumber(Reg, UninstallKey, "NoRepair", 1, Observer);
    Reg.CloseKey();

    Reg.SetRootKey(HKEY_CLASSES_ROOT);
    WriteDefault(Reg, "\\.wdl", "Lexovant.Wordlist", Observer);
    WriteDefault(Reg, TypeKey, LanguagePack->WordlistTypeText, Observer);
    WriteDefault(Reg, IconKey, IconValue(Program), Observer);
    WriteDefault(Reg, ShellKey, "open", Observer);
    Reg.OpenKey(OpenVerbKey, true);
    Reg.CloseKey();
    WriteDefault(Reg, CommandKey, OpenCommand(Program), Observer);

    // Explorer shows the new association without a restart.
    ShellApi::ChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

std::vector<std::string> RemoveSettings(const std::string& InstallDir, TRunObserver* Observer)
{
    std::vector<std::string> Left;
    const std::string Program = CombinePath(InstallDir, "Lexovant.exe");
    TRegistry Reg(HKEY_LOCAL_MACHINE);

    std::optional<std::string> Entry;
    if (Reg.OpenKey(UninstallKey))
        Entry = Reg.ReadString("UninstallString");
    Reg.CloseKey();
    // Another installation wrote the entry since: its settings stay.
    if (!Entry || SameText(Entry, CombinePath(InstallDir, "Uninst.exe"))) {
        // The entry holds only what the installer wrote (and what the
        // system may add to it): it goes as a whole.
        if (KeyExists(Reg, UninstallKey)) {
            if (Reg.DeleteKey(UninstallKey))
                Report(Observer, std::string("Registry HKLM") + UninstallKey + ": removed");
            else
                Left.push_back(std::string("HKEY_LOCAL_MACHINE") + UninstallKey);
        }
        if (Reg.OpenKey(ProductKey)) {
            if (Reg.DeleteValue("Language"))
                Report(Observer, std::string("Registry HKLM") + ProductKey + ": Language removed");
            Reg.CloseKey();
            DeleteKeyIfEmpty(Reg, ProductKey);
        }
    } else {
        Report(Observer, std::string("Registry HKLM") + UninstallKey + ": left alone, it names " + *Entry);
    }

    Reg.SetRootKey(HKEY_CLASSES_ROOT);
    std::optional<std::string> Opens, Shows;
    if (Reg.OpenKey(CommandKey))
        Opens = Reg.ReadString("");
    if (Reg.OpenKey(IconKey))
        Shows = Reg.ReadString("");
    Reg.CloseKey();
    // The removal of the files takes the verb keys away first (as before
    // every installation): then the icon tells whose association it is.
    if (Opens ? SameText(Opens, OpenCommand(Program)) : SameText(Shows, IconValue(Program))) {
        DeleteDefaultIf(Reg, CommandKey, OpenCommand(Program));
        DeleteKeyIfEmpty(Reg, OpenVerbKey);
        DeleteDefaultIf(Reg, ShellKey, "open");
        DeleteDefaultIf(Reg, IconKey, IconValue(Program));
        std::optional<std::string> TypeText;
        if (Reg.OpenKey(TypeKey))
            TypeText = Reg.ReadString("");
        Reg.CloseKey();
        // Its text is in whichever language was chosen: any text goes.
        if (TypeText)
            DeleteDefaultIf(Reg, TypeKey, *TypeText);
        DeleteDefaultIf(Reg, "\\.wdl", "Lexovant.Wordlist");
        if (KeyExists(Reg, CommandKey))
            Left.push_back(std::string("HKEY_CLASSES_ROOT") + CommandKey);
        else
            Report(Observer, "Registry HKCR\\.wdl and HKCR\\Lexovant.Wordlist: the association removed");
        // Explorer forgets the association without a restart.
        ShellApi::ChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    } else {
        Report(Observer, "Registry HKCR\\Lexovant.Wordlist: left alone, it is not this installation's");
    }
    return Left;
}
