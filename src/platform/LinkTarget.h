#pragma once
// Whether an entry of the file system is where its name says. A junction or
// a symbolic link names one place and leads to another; so does a host
// link under Wine, which shows no reparse attribute at all. What opening
// the entry reaches tells them all apart: its final path lies elsewhere
// than the entry's own directory and name.
#include <optional>
#include <string>

// Where the entry Path leads when it is a link: the final path of what
// opening it reaches, or an empty text for a link whose target is missing.
// Nothing when the entry is in place under its own name, or when there is
// no entry of that name.
std::optional<std::string> LinkTarget(const std::string& Path);
