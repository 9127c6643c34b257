/*
 * Turns one log section's entries into the files to delete, the files to keep and the directories
 * to try, without touching the disk. Each judgement on a file's state is left to the caller's Fate
 * callback.
 */
#include "RemovalPlan.h"

#include "EntryName.h"
#include "Unit_Paths.h"

#include <set>

bool StaysInside(const std::string& Relative)
{
    return Relative.empty() || !UnsafeNameReason(Relative);
}

TRemovalPlan PlanRemoval(const std::string& Prefix, const std::vector<TLogEntry>& Entries,
                         const std::function<TEntryFate(const std::string& Relative, const TLogEntry& Entry)>& Fate)
{
    TRemovalPlan Plan;
    std::set<std::string> Directories;
    for (const TLogEntry& Entry : Entries) {
        if (Entry.Name.size() >= MaxRemovedNameLength || UnsafeNameReason(Entry.Name))
            continue;
        std::string Relative = CombinePath(Prefix, Entry.Name);
        switch (Fate(Relative, Entry)) {
        case TEntryFate::Delete:
            Plan.Files.push_back(Relative);
            break;
        case TEntryFate::Keep:
            Plan.Kept.push_back(Relative);
            break;
        case TEntryFate::Gone:
            // A missing file is listed nowhere, but its directories are still collected below.
            break;
        }
        // Walks up from the entry's parent: for "a\b\c.txt" it inserts "a\b", then "a". The first
        // level already in the set stops the walk.
        for (auto Level = Relative.rfind('\\'); Level != std::string::npos; Level = Relative.rfind('\\')) {
            Relative.resize(Level);
            if (!Directories.insert(Relative).second)
                break;  // and the levels above it are in too
        }
    }
    // A directory sorts before the ones inside it, so backwards is deepest
    // first.
    Plan.Directories.assign(Directories.rbegin(), Directories.rend());
    return Plan;
}
