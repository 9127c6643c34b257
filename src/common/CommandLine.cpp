/*
 * Splits a command line into arguments, where quotes only group, and matches each /NAME or -NAME
 * against a table of known options regardless of letter case. ParseOptions stores every option
 * under the table's spelling, so Has and Value, which look names up exactly, must be asked with
 * that spelling. AsksForNoBoxes uses the same split but skips what it cannot read instead of
 * throwing.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(std::string_view A, std::string_view B)
{
    // Lengths must agree first; toupper gets unsigned char values so bytes above 127 stay valid
    // input.
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::toupper(static_cast<unsigned char>(X)) == std::toupper(static_cast<unsigned char>(Y));
           });
}

}  // namespace

bool TOptions::Has(std::string_view Name) const
{
    return Options.find(Name) != Options.end();
}

const std::string* TOptions::Value(std::string_view Name) const
{
    auto Found = Options.find(Name);
    return Found == Options.end() ? nullptr : &Found->second;
}

std::vector<std::string> SplitArguments(std::string_view CommandLine)
{
    std::vector<std::string> Arguments;
    std::string Current;
    bool InArgument = false, Quoted = false;
    for (char Char : CommandLine) {
        // A quote only flips Quoted and marks an argument begun: a"b c"d gives ab cd, and "" alone
        // gives an empty argument.
        if (Char == '"') {
            Quoted = !Quoted;
            InArgument = true;
        } else if (!Quoted && (Char == ' ' || Char == '\t')) {
            // Runs of blanks add nothing, as InArgument is already false after the first.
            if (InArgument)
                Arguments.push_back(std::move(Current));
            Current.clear();
            InArgument = false;
        } else {
            Current += Char;
            InArgument = true;
        }
    }
    if (InArgument)
        Arguments.push_back(std::move(Current));
    return Arguments;
}

bool AsksForNoBoxes(std::string_view CommandLine)
{
    for (const std::string& Argument : SplitArguments(CommandLine)) {
        if (Argument.empty() || (Argument[0] != '/' && Argument[0] != '-'))
            continue;
        const std::string_view Name = std::string_view(Argument).substr(1);
        if (SameName(Name, "VERYSILENT") || SameName(Name, "SUPPRESSMSGBOXES"))
            return true;
    }
    return false;
}

TOptions ParseOptions(std::string_view CommandLine, std::span<const TKnownOption> Known)
{
    TOptions Result;
    for (const std::string& Argument : SplitArguments(CommandLine)) {
        // A lone / or - is too short to name anything.
        if (Argument.size() < 2 || (Argument[0] != '/' && Argument[0] != '-'))
            throw TUsageError("Unknown argument: " + Argument);
        const std::string_view Body = std::string_view(Argument).substr(1);
        const auto Equals = Body.find('=');
        // Without "=", Equals is npos and the whole body is the name.
        const std::string_view Name = Body.substr(0, Equals);
        auto Match = std::find_if(Known.begin(), Known.end(),
                                  [&](const TKnownOption& Option) { return SameName(Option.Name, Name); });
        if (Match == Known.end())
            throw TUsageError("Unknown argument: " + Argument);
        const std::string Canonical(Match->Name);
        if (!Match->TakesValue) {
            if (Equals != std::string_view::npos)
                throw TUsageError("/" + Canonical + " takes no value: " + Argument);
            // operator[] records a flag with an empty value; giving it again keeps one entry.
            Result.Options[Canonical];
            continue;
        }
        if (Equals == std::string_view::npos || Equals + 1 == Body.size())
            throw TUsageError("/" + Canonical + " needs a value, as in /" + Canonical + "=...: " + Argument);
        Result.Options[Canonical] = std::string(Body.substr(Equals + 1));
    }
    return Result;
}
