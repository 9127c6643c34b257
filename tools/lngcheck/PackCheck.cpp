#include "PackCheck.h"

#include "Encoding.h"
#include "LineReader.h"
#include "SlotComments.h"
#include "UninstallTexts.h"

namespace {

std::string Located(const TFinding& Finding)
{
    return Finding.Line ? "line " + std::to_string(Finding.Line) + ": " + Finding.Text : Finding.Text;
}

// The texts that the installer fills in, and what each must hold.
void WarnMissingPlaceholders(const TLanguagePack& Pack, std::vector<std::string>& Warnings)
{
    struct Need {
        const std::string TLanguagePack::*Text;
        const char* Name;
        const char* Placeholder;
    };
    const Need Needs[] = {
        {&TLanguagePack::WelcomeText, "WelcomeText", "%v%"},
        {&TLanguagePack::DiskText, "DiskText", "%dn%"},
        {&TLanguagePack::OverwriteText, "OverwriteText", "%f%"},
    };
    for (const Need& N : Needs)
        if ((Pack.*N.Text).find(N.Placeholder) == std::string::npos)
            Warnings.push_back(std::string(N.Name) + " lacks " + N.Placeholder);
}

}  // namespace

TPackReport CheckPack(const std::string& Bytes, TLanguagePack& Pack)
{
    TPackReport Report;
    for (const TFinding& Finding : EncodingFindings(Bytes)) {
        if (Finding.Kind == TFinding::Failure) {
            // The loader's own complaint would only be a consequence.
            Report.Status = CheckFailed;
            Report.Verdict = Located(Finding);
            return Report;
        }
        Report.Warnings.push_back(Located(Finding));
    }

    MemorySource Source(Bytes);
    TPackProblem Problem;
    const bool Loaded = Pack.Parse(Source, &Problem);
    const std::optional<TFinding> Comments = SlotCommentFinding(Bytes, Loaded);
    if (!Loaded) {
        Report.Status = CheckFailed;
        // A text left out or a line too many shows only where the end marker
        // should be; the comments tell the place where it happened.
        const bool Earlier = Comments && Comments->Line <= Problem.Line;
        Report.Verdict = Earlier ? Located(*Comments) : "line " + std::to_string(Problem.Line) + ": " + Problem.Reason;
        return Report;
    }
    // The uninstaller's section is optional; a broken one would leave the
    // uninstaller in English without a word, so it fails the pack.
    MemorySource Again(Bytes);
    TUninstallTexts Texts;
    TPackProblem SectionProblem;
    switch (ParseUninstallTexts(Again, Texts, &SectionProblem)) {
    case TSectionState::Broken:
        Report.Status = CheckFailed;
        Report.Verdict = "line " + std::to_string(SectionProblem.Line) + ": " + SectionProblem.Reason;
        return Report;
    case TSectionState::Loaded:
        if (Texts.NoLogText.find("%f%") == std::string::npos)
            Report.Warnings.push_back("NoLogText lacks %f%");
        Report.Uninstall = Texts;
        break;
    case TSectionState::Absent:
        break;
    }
    Report.Verdict = "ok";
    WarnMissingPlaceholders(Pack, Report.Warnings);
    if (Comments)
        Report.Warnings.push_back(Located(*Comments));
    return Report;
}
