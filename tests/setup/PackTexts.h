#pragma once
// Language packs made for a test: one of the product's packs with some of
// its forty texts replaced.
#include <string>

// Pack (the bytes of a .lng file) with the text of Slot (1 to 40, in the
// order of the file) replaced by Line, as it stands in the file (escapes
// are not decoded here). Throws when the pack has no such slot.
std::string WithText(const std::string& Pack, int Slot, const std::string& Line);
