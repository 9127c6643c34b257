#pragma once
// The encodings that translators' editors save in, told apart from the
// Windows-1252 with CR LF line ends that the installer reads.
#include "Finding.h"

#include <string>
#include <vector>

// How the file's bytes are encoded, when that is not what the installer
// reads: a byte-order mark, UTF-16, LF-only line ends (failures, since the
// installer then reads no pack at all), or text that is valid UTF-8 with
// non-ASCII characters (a warning: Windows-1252 text can look like that by
// accident); a lone LF among CR LF line ends is a warning too.
std::vector<TFinding> EncodingFindings(const std::string& Bytes);

// The Windows-1252 text in UTF-8. The five bytes that Windows-1252 leaves
// undefined become U+FFFD.
std::string Windows1252ToUtf8(const std::string& Text);
