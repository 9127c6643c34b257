/*
 * Runs the extraction's steps through TChainSteps and adds the end state, the volume prompt, the
 * observer's report and the view's notifications. Each step goes through RunStep, which times it
 * into Stats. An exception escaping a step becomes a shown error, a Failed end and TStepFailed. A
 * given-up volume prompt or an aborted copy sets GivenUp, which Result reports as Cancelled.
 */
#include "Extraction.h"

#include "ErrorBox.h"
#include "RunObserver.h"
#include "Unit_LanguagePack.h"
#include "VolumeQuestion.h"

namespace {

// A copy piece gives the user-interface thread back after about this long,
// at the next file or block boundary.
constexpr auto DialogPieceTime = std::chrono::milliseconds(30);

std::string PackText(std::string TLanguagePack::*Text)
{
    // With no pack loaded the text is empty.
    return LanguagePack ? (*LanguagePack).*Text : std::string();
}

}  // namespace

TExtraction::TExtraction(const TExtractJob& Job, TExtractView& View)
    : TChainSteps(TExtractionFiles::Files, Job.Questions, PackText(&TLanguagePack::OverwriteText), Job.Log,
                  Job.TargetDir, Job.MediumDir, DialogPieceTime),
      Questions(Job.Questions),
      Observer(Job.Observer),
      View(View)
{
}

bool TExtraction::Finished() const
{
    return End == TExtractEnd::Cancelled || End == TExtractEnd::Failed || End == TExtractEnd::Completed;
}

void TExtraction::Fail(const std::string& What)
{
    End = TExtractEnd::Failed;
    Error = What;
    View.Ended(End);
}

void TExtraction::RunStep(const std::function<void()>& Step)
{
    struct TTimed {
        TStepStats& Stats;
        std::chrono::steady_clock::time_point Began = std::chrono::steady_clock::now();
        // The destructor records the time even when Step throws, so failed steps count in Stats
        // too.
        ~TTimed() { Stats.Add(Began, std::chrono::steady_clock::now()); }
    } Timed{Stats};
    try {
        Step();
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
        // Closes without a further question: the error was the answer.
        Fail(Error.what());
        // The sequence's runners catch this and stop without reporting the error a second time.
        throw TStepFailed{};
    }
}

TExtractResult TExtraction::Result() const
{
    TExtractResult Result;
    // Running and GivenUp are both reported as Cancelled.
    Result.End = End == TExtractEnd::Completed || End == TExtractEnd::Failed ? End : TExtractEnd::Cancelled;
    Result.Error = Error;
    Result.OverwriteAll = OverwriteAll;
    Result.Stats = Stats;
    return Result;
}

void TExtraction::CopyPiece(std::int32_t Budget, bool EndsStep)
{
    TChainSteps::CopyPiece(Budget, EndsStep);
    NoteCopyAborted();
}

void TExtraction::EndOfData()
{
    TChainSteps::EndOfData();
    NoteCopyAborted();
}

// Totals below 100 * 99 bytes make more than a hundred steps; the bar stops
// at its end rather than wrap round (the view's part).
void TExtraction::StepProgress()
{
    View.StepBar();
}

void TExtraction::FinishOk()
{
    End = TExtractEnd::Completed;
    View.Ended(End);
}

void TExtraction::FinishCancel()
{
    End = TExtractEnd::Cancelled;
    View.Ended(End);
}

bool TExtraction::Held()
{
    return View.Held();
}

bool TExtraction::WaitForVolume(int Number, const std::string& Path)
{
    if (::WaitForVolume(TExtractionFiles::Files, Questions, PackText(&TLanguagePack::DiskText), Number, Path))
        return true;
    End = TExtractEnd::GivenUp;
    return false;
}

void TExtraction::VolumeOpened(const std::string& Path)
{
    Report(Observer, "Opened the volume " + Path);
}

void TExtraction::NoteCopyAborted()
{
    if (Counts.CopyAborted)
        End = TExtractEnd::GivenUp;
}
