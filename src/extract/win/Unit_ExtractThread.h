#pragma once
// The extraction worker. It only sequences the steps (ExtractSequence) and
// hands each to the user-interface thread; the steps open the volumes, copy
// the data, ask for missing volumes and move the progress bar.
#include "Thread.h"

#include <functional>

class TExtraction;

class TExtractThread : public TThread {
public:
    // Work outlives the thread's body.
    explicit TExtractThread(TExtraction& Work);

protected:
    void Execute() override;

private:
    // Runs Step on the user-interface thread (TExtraction::RunStep).
    void RunStep(const std::function<void()>& Step);

    TExtraction& Work;
};
