#pragma once
// Where the data volumes are.
#include <string>

// The current directory when Setup.d01 is there, as the medium is usually
// started; otherwise the folder of the running program, so that Setup.exe
// started from a shell elsewhere finds the volumes beside it. Without
// either, a FileError naming Setup.d01 and both folders.
std::string FindMediumFolder();
