#pragma once
// What the removal of one section of an old Install.log deletes, decided
// before anything is deleted: portable, so that the decisions can be tested
// and fuzzed natively over any file system.
#include "LogReaders.h"

#include <functional>
#include <string>
#include <vector>

// MAX_PATH: a longer name names no file that the installation could have
// made through the calls it uses.
constexpr std::size_t MaxRemovedNameLength = 260;

// True when Relative stays inside its base: no absolute path, drive, "."
// or ".." component, or name that Windows bends elsewhere. An empty
// Relative is the base itself.
bool StaysInside(const std::string& Relative);

struct TRemovalPlan {
    // Paths relative to the section's base, in the log's order.
    std::vector<std::string> Files;
    // The entries' files that are there but stay (changed since they were
    // installed, or not to be compared), relative to the base, in the log's
    // order.
    std::vector<std::string> Kept;
    // Every directory of an entry below the base, never the base itself,
    // deepest first: removing one that is not empty fails, which keeps a
    // kept file's directories.
    std::vector<std::string> Directories;
};

// What becomes of one entry's file: deleted, kept in place, or nothing to
// do because it is not there.
enum class TEntryFate { Delete, Keep, Gone };

// The entries' files that Fate says to delete (given the path relative to
// the base and the entry; the caller compares the file with the entry), the
// ones it keeps, and the directories to try afterwards. Prefix is the part
// of every entry's path below the base that the log names once (the program
// folder). An entry that would reach outside the base (absolute, with a
// drive, a "." or ".." component, a name Windows bends elsewhere) or whose
// name is MaxRemovedNameLength or longer is passed over, and Fate never
// sees it.
TRemovalPlan PlanRemoval(const std::string& Prefix, const std::vector<TLogEntry>& Entries,
                         const std::function<TEntryFate(const std::string& Relative, const TLogEntry& Entry)>& Fate);
