#pragma once
// Text for the console that a GUI program was started from, if any: its
// standard output when that leads somewhere (a pipe, a file, a console
// handle given to it), else the console of the parent process.
#include <string>

void WriteToConsole(const std::string& Text);

// A program's usage: on the console it was started from and, when InBox,
// in a message box with Caption.
void ShowUsage(const char* Caption, const std::string& Text, bool InBox);
