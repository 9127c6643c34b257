#pragma once
// The extraction's state and its steps, all run on the user-interface
// thread; the worker reads Counts only between steps. The volumes and the
// copy are TChainSteps'; this adds the volume prompt, the end and what a
// view (the progress dialog) shows of it. It owns every flag of the
// extraction: the view only reads them.
#include "ChainSteps.h"
#include "NativeFileSystem.h"

#include <chrono>
#include <functional>
#include <string>

class ExtractQuestions;
class TLogFile;
class TRunObserver;

// What the installation run hands to the extraction.
struct TExtractJob {
    TLogFile& Log;  // the open install log
    std::string TargetDir;
    std::string MediumDir;  // where Setup.d01 is; "" for the current directory
    ExtractQuestions& Questions;
    TRunObserver* Observer = nullptr;  // told of each volume opened
};

// Thrown by RunStep after a failed step, to end the sequence that ran it.
struct TStepFailed {};

// How the extraction ended, or that it has not yet.
enum class TExtractEnd {
    Running,    // nothing decided: a Cancel asks first
    GivenUp,    // the user chose Exit at a prompt; the finishing step follows
    Cancelled,  // ended without every byte: given up, or stopped by Cancel
    Failed,     // a step failed; its error is in Error
    Completed,  // every data byte copied and the chain checked
};

// For the benchmark: how long the steps kept the user-interface thread, and
// when the first began and the last ended (what lies between them and is
// not a step is the handovers and the painting).
struct TStepStats {
    using TClock = std::chrono::steady_clock;
    TClock::duration Longest{}, Total{};
    TClock::time_point FirstBegan{}, LastEnded{};
    long Count = 0;

    void Add(TClock::time_point Began, TClock::time_point Ended)
    {
        if (Count == 0)
            FirstBegan = Began;
        LastEnded = Ended;
        Total += Ended - Began;
        ++Count;
        if (Ended - Began > Longest)
            Longest = Ended - Began;
    }
};

// What an extraction left behind.
struct TExtractResult {
    TExtractEnd End = TExtractEnd::Cancelled;  // Completed, Cancelled or Failed
    std::string Error;                          // what failed, already shown
    bool OverwriteAll = false;                  // Yes to all was chosen at a prompt
    TStepStats Stats;
};

// What shows the extraction while it runs.
class TExtractView {
public:
    virtual ~TExtractView() = default;
    // The bar one position on.
    virtual void StepBar() = 0;
    // A finishing step ran, or a step failed: End is final.
    virtual void Ended(TExtractEnd End) = 0;
    // The worker is held (the exit question is open): the bar waits too.
    virtual bool Held() = 0;
};

// The file system of the steps, made before the steps that use it.
struct TExtractionFiles {
    NativeFileSystem Files;
};

class TExtraction : private TExtractionFiles, public TChainSteps {
public:
    TExtraction(const TExtractJob& Job, TExtractView& View);

    TExtractEnd End = TExtractEnd::Running;
    std::string Error;  // what failed, when End is Failed
    TStepStats Stats;

    // The finishing steps have run, or a step failed: nothing more comes.
    bool Finished() const;
    // A step's error: shown by the view's owner, it ends the extraction.
    void Fail(const std::string& What);
    // Carries Step out, timed. An error there is shown in the error box and
    // fails the extraction; TStepFailed then ends the sequence.
    void RunStep(const std::function<void()>& Step);
    // What was left behind, once the extraction has ended.
    TExtractResult Result() const;

    void CopyPiece(std::int32_t Budget, bool EndsStep) override;
    void EndOfData() override;
    void StepProgress() override;
    void FinishOk() override;
    void FinishCancel() override;

protected:
    bool Held() override;
    bool WaitForVolume(int Number, const std::string& Path) override;
    void VolumeOpened(const std::string& Path) override;

private:
    // Giving up at the overwrite prompt ends the extraction.
    void NoteCopyAborted();

    ExtractQuestions& Questions;
    TRunObserver* Observer;
    TExtractView& View;
};
