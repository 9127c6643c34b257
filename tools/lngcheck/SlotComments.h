#pragma once
// Most packs name each text in a comment before it ("# 20 BrowseButtonText").
// When the count of texts is off, those comments show where.
#include "Finding.h"

#include <optional>
#include <string>

// The first text whose comment names another slot, read as the installer
// reads the pack: a text left out, or a line too many, in words. Nothing
// when the pack does not name its texts in comments, or when every named
// text is where its comment says. When the pack loaded (the count is right
// but texts have changed places) the finding is a warning.
std::optional<TFinding> SlotCommentFinding(const std::string& Bytes, bool Loaded);
