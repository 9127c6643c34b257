#pragma once
// The run's own log (/LOG="file"): one line per step, written through at
// once, so that a run that stops part-way leaves what it did.
#include <memory>
#include <string>

class TUninstallLog {
public:
    // No log when Path is empty.
    explicit TUninstallLog(const std::string& Path);
    ~TUninstallLog();
    TUninstallLog(const TUninstallLog&) = delete;
    TUninstallLog& operator=(const TUninstallLog&) = delete;

    void Line(const std::string& Text);
    // Lets another process go on with the file; later lines are dropped.
    void Close();

private:
    struct TFile;
    std::unique_ptr<TFile> File;
};
