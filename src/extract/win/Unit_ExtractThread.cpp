/*
 * Runs the extraction sequence on the worker thread. Each step is handed to the user-interface
 * thread through Synchronize, and the sequence stops once the thread is terminated.
 */
#include "Unit_ExtractThread.h"

#include "Extraction.h"

TExtractThread::TExtractThread(TExtraction& Work) : Work(Work) {}

void TExtractThread::RunStep(const std::function<void()>& Step)
{
    Synchronize([&] { Work.RunStep(Step); });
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
