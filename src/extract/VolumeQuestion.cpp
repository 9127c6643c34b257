/*
 * Asks for a missing data volume until its file exists or the user confirms exit. The prompt is
 * the pack's disk text with the volume number filled in, followed by the path being looked for.
 */
#include "VolumeQuestion.h"

#include "ExtractQuestions.h"
#include "FileSystem.h"
#include "Placeholder.h"

std::string VolumePromptText(const std::string& DiskText, int VolumeNumber)
{
    return ReplacePlaceholder(DiskText, "%dn%", std::to_string(VolumeNumber));
}

bool WaitForVolume(FileSystem& Files, ExtractQuestions& Questions, const std::string& DiskText, int Number,
                   const std::string& Path)
{
    bool Missing = !Files.FileExists(Path);
    while (Missing) {
        // Declining the exit confirmation brings the prompt back without checking the path again.
        if (Questions.AskForVolume(VolumePromptText(DiskText, Number) + "\n\n" + Path) == ExtractQuestions::GiveUp) {
            if (Questions.ConfirmExit() == ExtractQuestions::Exit)
                return false;
        } else {
            Missing = !Files.FileExists(Path);
        }
    }
    return true;
}
