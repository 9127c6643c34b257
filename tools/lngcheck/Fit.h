#pragma once
// How a pack's texts look on the installer's windows at 96 DPI: texts that
// their controls clip, licence choices that cannot be told apart, access
// keys that clash within one window. Measured with the controls' own font
// and sizes from the installer's layout tables.
#include "PackCheck.h"

// Adds a warning to Report for each clipped text and each clash of access
// keys; licence choices that look alike make the pack fail.
void CheckFit(const TLanguagePack& Pack, TPackReport& Report);
