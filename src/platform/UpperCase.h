#pragma once
// Text in upper case by the system's rules for its code page, as it compares
// file names: the key under which two spellings of one name meet.
#include <string>

std::string UpperCase(std::string Text);
