#include "Unit_ExtractThread.h"

#include "ErrorBox.h"
#include "Extraction.h"

#include <chrono>
#include <exception>

namespace {

// Carried from a failed step to the worker, whose body it ends.
struct TStepFailed {};

}  // namespace

TExtractThread::TExtractThread(TExtraction& Work) : Work(Work) {}

void TExtractThread::RunStep(const std::function<void()>& Step)
{
    Synchronize([&] {
        struct TTimed {
            TStepStats& Stats;
            std::chrono::steady_clock::time_point Began = std::chrono::steady_clock::now();
            ~TTimed() { Stats.Add(Began, std::chrono::steady_clock::now()); }
        } Timed{Work.Stats};
        try {
            Step();
        } catch (const std::exception& Error) {
            ShowErrorBox(Error.what());
            // Closes without a further question: the error was the answer.
            Work.Fail(Error.what());
            throw TStepFailed{};
        }
    });
}

void TExtractThread::Execute()
{
    TExtractSequence Sequence{Work, Work.Counts, [this](const std::function<void()>& Step) { RunStep(Step); },
                              [this] { return Terminated(); }};
    try {
        Sequence.Execute();
    } catch (const TStepFailed&) {
        // Shown and ended by the step itself.
    }
}
