#include "WindowlessExtraction.h"

namespace {

// Nothing to show, and nobody to hold the work.
class TNoView : public TExtractView {
public:
    void StepBar() override {}
    void Ended(TExtractEnd) override {}
    bool Held() override { return false; }
};

}  // namespace

TExtractResult ExtractWithoutWindow(const TExtractJob& Job)
{
    TNoView View;
    TExtraction Work(Job, View);
    TExtractSequence Sequence{Work, Work.Counts, [&Work](const std::function<void()>& Step) { Work.RunStep(Step); },
                              [] { return false; }};
    try {
        Sequence.Execute();
    } catch (const TStepFailed&) {
        // Reported and ended by the step itself.
    }
    return Work.Result();
}
