/*
 * Finds the language packs beside Setup, picks one, loads it, and checks /DIR and /GROUP. Each
 * failure is thrown as TStartError rather than shown, so each caller decides how to report it.
 * Names are compared ignoring case in the user's locale, both to sort the list and to match /LANG.
 * TakeFolderOptions takes its error text from LanguagePack, so LoadLanguage must run first.
 */
#include "StartChoices.h"

#include "FindFile.h"
#include "FolderCheck.h"
#include "NativeFileSystem.h"
#include "ProgramFile.h"
#include "SetupPars.h"
#include "Unit_LanguagePack.h"
#include "Unit_Paths.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace {

bool SameName(const std::string& A, const std::string& B)
{
    // Passing both lengths compares the strings whole; the names are equal when they match
    // ignoring case in the user's locale.
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, A.c_str(), static_cast<int>(A.size()), B.c_str(),
                          static_cast<int>(B.size())) == CSTR_EQUAL;
}

}  // namespace

std::vector<std::string> FindLanguagePackNames()
{
    const std::string Dir = ProgramDirectory();
    NativeFileSystem Files;
    std::vector<std::string> Names;
    for (FindFile Search(CombinePath(Dir, "*.lng")); Search.Found(); Search.Next()) {
        const WIN32_FIND_DATAA& Entry = Search.Data();
        // Folders and system files that match *.lng are skipped.
        if (Entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM))
            continue;
        std::string Name = Entry.cFileName;
        // Requiring more than four characters leaves a name after ".lng" is cut, so "English.lng"
        // gives "English". Only files that IsLanguagePack accepts are listed.
        if (Name.size() > 4 && IsLanguagePack(Files, CombinePath(Dir, Name)))
            Names.push_back(Name.substr(0, Name.size() - 4));
    }
    // As the list box sorts its entries.
    std::stable_sort(Names.begin(), Names.end(), [](const std::string& A, const std::string& B) {
        // The sort is stable, so names that are equal ignoring case keep the order the search
        // found them in.
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, A.c_str(), static_cast<int>(A.size()), B.c_str(),
                              static_cast<int>(B.size())) == CSTR_LESS_THAN;
    });
    return Names;
}

std::string ChooseLanguage(const std::vector<std::string>& Packs, const std::optional<std::string>& Wanted)
{
    if (Packs.empty())
        throw TStartError("Could not find a language pack.");
    auto Named = [&Packs](const std::string& Name) {
        return std::find_if(Packs.begin(), Packs.end(), [&](const std::string& Pack) { return SameName(Pack, Name); });
    };
    if (Wanted) {
        auto Found = Named(*Wanted);
        if (Found == Packs.end())
            throw TStartError("There is no language pack " + *Wanted + ".lng beside Setup.");
        // Returns the pack's own spelling, so /LANG=english yields "English".
        return *Found;
    }
    if (Packs.size() == 1)
        return Packs.front();
    // With several packs and no /LANG, English is preferred; otherwise the first in sorted order
    // is used.
    auto English = Named("English");
    return English != Packs.end() ? *English : Packs.front();
}

void LoadLanguage(const std::string& Name)
{
    auto Pack = std::make_unique<TLanguagePack>();
    if (!Pack->Load(Name))
        throw TStartError("Language pack could not be read.");
    // LanguagePack is replaced only after a successful Load, so a failure leaves any earlier pack
    // in place.
    LanguagePack = std::move(Pack);
}

void TakeFolderOptions(const TSetupOptions& Options, TSetupPars& Pars)
{
    if (Options.Dir) {
        // Keeps the checked form of the directory, not the raw argument.
        std::optional<std::string> Dir = CheckedInstallDir(*Options.Dir);
        if (!Dir)
            throw TStartError(LanguagePack->DirErrorText + "\r\n" + *Options.Dir);
        Pars.InstallDir = *Dir;
    }
    if (Options.Group) {
        std::optional<std::string> Folder = CheckedProgFolder(*Options.Group, nullptr);
        if (!Folder)
            throw TStartError(LanguagePack->DirErrorText + "\r\n" + *Options.Group);
        Pars.ProgFolder = *Folder;
    }
}
