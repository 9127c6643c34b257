#pragma once
// The modal extraction progress dialog. Extract shows it; showing it starts
// the worker that extracts every file of the data volumes; it closes with
// OK when every data byte was copied and with Cancel when the user gave up
// or a step failed.
#include "Extraction.h"
#include "Form.h"
#include "Thread.h"

#include <memory>
#include <string>

class TLanguagePack;

class TExtractForm : public TForm, public TExtractView {
public:
    TExtractForm();
    // Ends a worker that is still there (the program is ending).
    ~TExtractForm() override;

    // Puts the chosen pack's texts on the dialog.
    void ApplyTexts(const TLanguagePack& Pack);

    // Shows the dialog modally while Job's extraction runs.
    TExtractResult Extract(const TExtractJob& Job);

    TProgressBar& ProgressBar;
    TButton& CancelButton;
    TLabel& ExtractLabel;

protected:
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormClose() override;

private:
    void CancelButtonClick();

    void StepBar() override;
    void Ended(TExtractEnd End) override;
    bool Held() override;

    // The extraction under way; only while Extract runs.
    std::unique_ptr<TExtraction> Work;
    ExtractQuestions* Questions = nullptr;
    // The running worker; harmless to stop once it has ended.
    TThreadHandle Worker;
};

extern TExtractForm* ExtractForm;
