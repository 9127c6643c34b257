#pragma once
// Word wrapping done before a text reaches a multi-line edit. The system's
// edit control lays a paragraph out in time that grows with the square of
// its length (each wrapped line is measured against the whole rest of its
// paragraph: a licence of one 1 MB paragraph kept the wizard busy for
// minutes). Broken here into lines that fit, in time that grows with the
// length, the control only ever lays out lines that need no wrapping.
#include <windows.h>

#include <string>

// Text with a line break (CR LF) after each run of characters that fills
// Width pixels in the font selected into Dc: after the blanks that follow
// the last word that fits, or inside a word longer than the whole width, as
// the edit control would wrap it. Paragraphs that fit stay as they are.
std::string BreakIntoLines(HDC Dc, const std::string& Text, int Width);
