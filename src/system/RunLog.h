#pragma once
// The log that /LOG asks for: what this run of the program did, one line
// per step, each with the local time to the millisecond. Every line reaches
// the system as soon as it is written, so a run that is killed leaves the
// lines of what it did. (Install.log, the record of the installation, is
// another file with a format of its own.)
#include "RunObserver.h"

#include <memory>
#include <string>

class FileSystem;
class FileWriter;

class TRunLog : public TRunObserver {
public:
    // Creates Path, replacing a file of that name.
    TRunLog(FileSystem& Files, const std::string& Path);
    ~TRunLog() override;

    // Writes "yyyy-mm-dd hh:mm:ss.mmm  What" and CR LF. A line that cannot be
    // written is lost; the run goes on.
    void Step(const std::string& What) override;

private:
    std::unique_ptr<FileWriter> File;
};

// "yyyy-mm-dd hh:mm:ss.mmm" of the local time now.
std::string LocalTimeText();
