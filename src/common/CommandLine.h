#pragma once
// Options on a program's command line, as administrators write them for
// every installer: `/NAME` or `-NAME`, any letter case, and `/NAME=value`
// with the value quoted or not ("/DIR=C:\My Apps" in quotes as a whole, or
// /DIR="C:\My Apps"). A quote only groups: backslashes are plain characters,
// so that /DIR="C:\" names the drive root.
#include "Error.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TKnownOption {
    std::string_view Name;  // as written in the usage, e.g. "DIR", "?"
    bool TakesValue = false;
};

// A command line that the program does not accept; what() names the
// argument and what is wrong with it.
class TUsageError : public TError {
public:
    using TError::TError;
};

class TOptions {
public:
    bool Has(std::string_view Name) const;
    // The value of an option that takes one; nullptr when not given.
    const std::string* Value(std::string_view Name) const;
    // Each option given, by its name as the table spells it, in name order.
    const std::map<std::string, std::string, std::less<>>& Given() const { return Options; }

private:
    friend TOptions ParseOptions(std::string_view, std::span<const TKnownOption>);
    std::map<std::string, std::string, std::less<>> Options;
};

// Splits at blanks and tabs outside quotes; quotes are dropped.
std::vector<std::string> SplitArguments(std::string_view CommandLine);

// Whether a command line, even one that ParseOptions refuses, holds an
// argument that asks for no message boxes (/VERYSILENT or
// /SUPPRESSMSGBOXES, any case, / or -): then not even the usage of a
// refused line may wait for a click.
bool AsksForNoBoxes(std::string_view CommandLine);

// CommandLine without the program's own name. Throws TUsageError for an
// argument that is no option of Known, a value given to an option that
// takes none, or an option that takes a value given without one (an empty
// value counts as none). An option given twice takes its last value.
TOptions ParseOptions(std::string_view CommandLine, std::span<const TKnownOption> Known);
