// Arbitrary bytes as a command line, parsed against a table of options and
// as Setup's own: no crash; every refusal is a TUsageError that names an
// argument; what is accepted is exactly what the rules give (every argument
// a known option, by either prefix and in any letter case, a value where
// one is taken and none where not, the last value of an option given
// twice), and written back as a command line it parses to the same options.
#include "CommandLine.h"
#include "SetupOptions.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr std::array<TKnownOption, 5> Known{{
    {"SILENT", false},
    {"DIR", true},
    {"LOG", true},
    {"?", false},
    {"x", false},
}};

std::string Upper(std::string_view Text)
{
    std::string Result(Text);
    for (char& C : Result)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Result;
}

// The options the arguments stand for, by the rules alone; nothing when one
// of them is refused.
std::optional<std::map<std::string, std::string, std::less<>>> Expected(const std::vector<std::string>& Arguments)
{
    std::map<std::string, std::string, std::less<>> Options;
    for (const std::string& Argument : Arguments) {
        if (Argument.size() < 2 || (Argument[0] != '/' && Argument[0] != '-'))
            return std::nullopt;
        const std::size_t Equals = Argument.find('=');
        const std::string Name = Upper(Argument.substr(1, Equals == std::string::npos ? std::string::npos : Equals - 1));
        const TKnownOption* Match = nullptr;
        for (const TKnownOption& Option : Known)
            if (Upper(Option.Name) == Name)
                Match = &Option;
        if (!Match || Match->TakesValue != (Equals != std::string::npos) || Equals + 1 == Argument.size())
            return std::nullopt;
        Options[std::string(Match->Name)] = Match->TakesValue ? Argument.substr(Equals + 1) : "";
    }
    return Options;
}

// Each option as an argument of its own, quoted as a whole where its value
// holds a blank, with the other prefix and lower-case names.
std::string WrittenBack(const std::map<std::string, std::string, std::less<>>& Options)
{
    std::string Line;
    for (const auto& [Name, Value] : Options) {
        std::string Argument = "-" + std::string(Name);
        for (char& C : Argument)
            C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        if (!Value.empty())
            Argument += "=" + Value;
        if (Argument.find_first_of(" \t") != std::string::npos)
            Argument = "\"" + Argument + "\"";
        Line += Argument + " ";
    }
    return Line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view CommandLine(reinterpret_cast<const char*>(Data), Size);
    const std::vector<std::string> Arguments = SplitArguments(CommandLine);
    for (const std::string& Argument : Arguments)
        if (Argument.find('"') != std::string::npos)
            std::abort();

    const auto Rules = Expected(Arguments);
    try {
        const TOptions Options = ParseOptions(CommandLine, Known);
        if (!Rules || Options.Given() != *Rules)
            std::abort();
        if (ParseOptions(WrittenBack(Options.Given()), Known).Given() != Options.Given())
            std::abort();
    } catch (const TUsageError& Error) {
        if (Rules)
            std::abort();
        // The refusal quotes the argument it refuses (what() ends at a NUL,
        // which no real command line holds).
        const std::string Text = Error.what();
        bool Named = false;
        for (const std::string& Argument : Arguments)
            Named = Named || Text.ends_with(": " + Argument.substr(0, Argument.find('\0')));
        if (!Named)
            std::abort();
    }

    try {
        const TSetupOptions Setup = ParseSetupOptions(CommandLine);
        if (Setup.Dir && Setup.Dir->empty())
            std::abort();
    } catch (const TUsageError&) {
    }
    return 0;
}
