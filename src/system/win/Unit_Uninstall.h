#pragma once
// Removal of a previous installation, as its Install.log records it: every
// recorded file and shortcut that is still unchanged is deleted, the
// directories this empties are removed, then the old log and the old
// install directory; leftover verb keys of the word-list association go
// first.
#include <windows.h>

#include <string>
#include <vector>

class TRegistry;
class TRunObserver;

// The way forward that an unreadable old log's error names.
inline const char* const PreviousInstallationKeptText =
    "The previous installation stays in place; Next installs over it";

// Opens Path below Reg's root without creating it; when it opens and has
// neither sub-keys nor values, deletes it.
void DeleteKeyIfEmpty(TRegistry& Reg, const std::string& Path);
// Opens Path without creating it; when it opens, deletes its default value
// (a missing one is no matter), then goes on as DeleteKeyIfEmpty.
void DeleteCommandKey(TRegistry& Reg, const std::string& Path);

// What the removal left of the files its log names, full paths in the log's
// order.
struct TRemovalReport {
    // There, and kept: changed since they were installed, not to be
    // compared, or reached through a link.
    std::vector<std::string> Kept;
    // To be deleted, but the deletion failed (in use, read-only, no right).
    std::vector<std::string> NotDeleted;
};

// PrevInstallDir holds the old Install.log; PrevProgFolder is the program
// folder that log names, relative to the current user's Start-menu Programs
// folder. Owner is the window that shell questions belong to.
//
// A file counts as unchanged when its stamp equals the recorded one or the
// recorded one is 0; in a log without stamp lines every file counts as
// unchanged; an entry whose stamp line is empty (a run stopped while the
// file was written), is not a decimal integer (a damaged log) or holds
// NoFileStamp (the writer could not read the stamp) is left in place.
// Entries that would reach outside their section's folder (absolute, with
// a drive, a "." or ".." component) are skipped, directories are only
// removed below the section's folder, and no junction or symbolic link is
// followed or removed. A previous directory that is not absolute or is a
// folder of the system or of a user as a whole (IsSharedSystemFolder) is
// left alone entirely.
//
// An old log that cannot be opened or read raises TError with
// the file error's text and PreviousInstallationKeptText on a line of its
// own; the log is read whole before anything is deleted, so nothing but
// the verb keys is touched then. The caller runs the removal once only, so
// that the next Next installs over the old files instead of failing again.
//
// Observer, when given, is told of each file deleted or kept (and why) and
// each directory removed. Returns what stayed of the recorded files; an
// installation directory or a program folder that is not taken as one
// reports nothing.
TRemovalReport RemovePreviousInstallation(HWND Owner, const std::string& PrevInstallDir,
                                          const std::string& PrevProgFolder, TRunObserver* Observer = nullptr);
