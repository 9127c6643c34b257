/*
 * Drives the extraction steps through Run in a fixed order: InitExtraction, then copy budgets of
 * about a hundredth of the total each, then EndOfData, and finally FinishOk or FinishCancel.
 * Counts is read only after Run has returned.
 */
#include "ExtractSequence.h"

#include <algorithm>

void TExtractSequence::Execute()
{
    Run([&] { Steps.InitExtraction(); });
    std::int64_t Sum = 0;
    const std::int64_t Total = Counts.TotalSize;
    // For example, a total of 250 gives a budget of 2 and 125 steps; a total of 50 gives max(1, 0)
    // = 1.
    const std::int32_t Budget = std::max<std::int32_t>(1, Counts.TotalSize / 100);
    while (Sum < Total) {
        if (!CopyBudget(static_cast<std::int32_t>(std::min<std::int64_t>(Budget, Total - Sum)), Sum)) {
            Run([&] { Steps.FinishCancel(); });
            return;
        }
        if (Sum < Total && !Counts.BarMoved)
            Run([&] { Steps.StepProgress(); });
    }
    Run([&] { Steps.EndOfData(); });
    if (Counts.CopyAborted || Terminated()) {
        Run([&] { Steps.FinishCancel(); });
        return;
    }
    Run([&] { Steps.FinishOk(); });
}

bool TExtractSequence::CopyBudget(std::int32_t Budget, std::int64_t& Sum)
{
    const std::int64_t Total = Counts.TotalSize;
    while (Budget > 0) {
        std::int32_t Piece = std::min(Budget, PieceBytes);
        // Only the piece that takes all that is left of the budget, with data still due after it,
        // may move the bar itself.
        bool EndsStep = Piece == Budget && Sum + Budget < Total;
        Run([&] { Steps.CopyPiece(Piece, EndsStep); });
        if (Counts.CopyAborted || Terminated())
            return false;
        // The bytes actually copied are subtracted, since a piece may stop early at its deadline
        // or at the end of a volume's data.
        Budget -= Counts.StepDone;
        Sum += Counts.StepDone;
        if (Budget > 0 && Counts.VolumeExhausted) {
            Run([&] { Steps.NextVolume(); });
            if (Counts.VolumeMissing)
                return false;
        }
    }
    return true;
}
