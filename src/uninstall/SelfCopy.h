#pragma once
// A running program cannot delete its own file, nor the folder it lies in.
// So the uninstaller that the user starts (the original) copies itself into
// a new folder in the temporary folder and starts the copy, handing it two
// inherited handles: the original's own process and the write end of a
// pipe. The copy removes the installation and writes its exit code into the
// pipe; the original, which waits on the pipe's other end, ends with that
// code, so that whoever started the original learns the outcome. The copy
// then waits for the original's process to end, deletes the original's file
// and its folder when that is empty, and leaves its own file and folder to
// the next start of the system (MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT,
// which takes effect for an administrator only).
#include "FileHandle.h"

#include <string>

// In the original: makes and starts the copy with Arguments and the two
// handles (as /HANDOVER=PROCESS,PIPE), then waits for its exit code. A copy
// that ends without one has failed part-way (3). Raises Win32Error when the
// copy cannot be made or started.
int RunTemporaryCopy(const std::string& Arguments);

// In the copy: the two handles that the original handed over.
class THandover {
public:
    // Text is the value of /HANDOVER; raises TError when it
    // is not two handle numbers.
    explicit THandover(const std::string& Text);
    // Writes the exit code for the original and closes the pipe.
    void Report(int Exit);
    // Until the original's process has ended.
    void WaitForOriginal() const;

private:
    FileHandle Original;
    FileHandle Pipe;
};

// In the copy: its own file and folder go at the next start of the system.
// False when the system would not take the request.
bool ScheduleOwnDeletion();
