#pragma once
// What the command line chooses in place of the pages (/LANG, /DIR,
// /GROUP), checked as the pages check it, before anything is changed.
#include "Error.h"
#include "SetupOptions.h"

#include <string>
#include <vector>

struct TSetupPars;

// Setup cannot start as asked; what() says why, in the chosen pack's words
// where it has them.
class TStartError : public TError {
public:
    using TError::TError;
};

// The language packs beside Setup.exe that load as packs, by name without
// ".lng", in the language list's order (by the user's locale, any case).
std::vector<std::string> FindLanguagePackNames();

// Wanted, as listed in Packs (any case); without it the only pack, else
// English when it is there, else the first. Throws TStartError when Packs
// is empty or Wanted is not among them.
std::string ChooseLanguage(const std::vector<std::string>& Packs, const std::optional<std::string>& Wanted);

// Makes Name the language of Setup's texts (LanguagePack); throws
// TStartError when the pack cannot be read.
void LoadLanguage(const std::string& Name);

// Puts /DIR and /GROUP into Pars after the folder check of their pages;
// throws TStartError with the pack's DirErrorText when one fails it.
void TakeFolderOptions(const TSetupOptions& Options, TSetupPars& Pars);
