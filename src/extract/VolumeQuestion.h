#pragma once
// The question for a missing data volume, asked until it is there.
#include <string>

class ExtractQuestions;
class FileSystem;

// DiskText with every "%dn%" replaced by the volume's number in decimal.
std::string VolumePromptText(const std::string& DiskText, int VolumeNumber);

// Waits until the volume number Number is at Path: the prompt (DiskText,
// and below it the file looked for) again after each Retry; giving up
// there leads to the exit confirmation, whose Exit ends the wait (false).
bool WaitForVolume(FileSystem& Files, ExtractQuestions& Questions, const std::string& DiskText, int Number,
                   const std::string& Path);
