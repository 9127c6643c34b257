#pragma once
// A path with the long name of every level that exists (PROGRA~2 becomes
// Program Files (x86)); the path as it is when the system cannot say.
#include <string>

std::string LongPath(const std::string& Path);
