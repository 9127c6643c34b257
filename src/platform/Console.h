#pragma once
// Text for the console that a GUI program was started from, if any: its
// standard output when that leads somewhere (a pipe, a file, a console
// handle given to it), else the console of the parent process.
#include <string>

void WriteToConsole(const std::string& Text);
