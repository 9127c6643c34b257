#pragma once
// The builder's checks of the folders it is given, before anything is
// written: what the source holds that a medium cannot carry, an output
// folder inside the source, and a medium already in the output folder.
#include <string>
#include <vector>

// Empty folders (a medium holds files only), links to folders, links that
// point nowhere and files that are not regular files under Dir: a line
// each, saying what it is. Links to files are carried as files.
std::vector<std::string> LeftOutOfMedium(const std::string& Dir);

// True when Inner is Outer or lies below it, links resolved.
bool IsInside(const std::string& Inner, const std::string& Outer);

// The files of an earlier medium in Dir: its volumes (Setup.d followed by
// digits) and its checksum list, by name; none when Dir does not exist.
std::vector<std::string> EarlierMedium(const std::string& Dir);
