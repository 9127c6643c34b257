#include "UninstallOptions.h"

#include <stdexcept>
#include <vector>

namespace {

// The words of a command line as the C run-time splits them, quotes
// removed: enough for options of the form /NAME or /NAME="value".
std::vector<std::string> Words(const std::string& CommandLine)
{
    std::vector<std::string> Result;
    std::string Word;
    bool Quoted = false, Any = false;
    for (char C : CommandLine) {
        if (C == '"') {
            Quoted = !Quoted;
            Any = true;
        } else if ((C == ' ' || C == '\t') && !Quoted) {
            if (Any)
                Result.push_back(Word);
            Word.clear();
            Any = false;
        } else {
            Word += C;
            Any = true;
        }
    }
    if (Any)
        Result.push_back(Word);
    return Result;
}

std::string Upper(std::string Text)
{
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

std::string Quoted(const std::string& Text)
{
    return "\"" + Text + "\"";
}

}  // namespace

std::string TUninstallOptions::Arguments() const
{
    std::string Text;
    if (Silent)
        Text += " /SILENT";
    if (VerySilent)
        Text += " /VERYSILENT";
    if (!LogPath.empty())
        Text += " /LOG=" + Quoted(LogPath);
    return Text.empty() ? Text : Text.substr(1);
}

TUninstallOptions ParseUninstallOptions(const std::string& CommandLine)
{
    TUninstallOptions Options;
    std::vector<std::string> Args = Words(CommandLine);
    for (std::size_t I = 1; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        if (Arg.size() < 2 || (Arg[0] != '/' && Arg[0] != '-'))
            throw std::invalid_argument("Unknown argument " + Arg);
        const auto Equals = Arg.find('=');
        const std::string Name = Upper(Arg.substr(1, Equals == std::string::npos ? std::string::npos : Equals - 1));
        const std::string Value = Equals == std::string::npos ? std::string() : Arg.substr(Equals + 1);
        if (Name == "SILENT")
            Options.Silent = true;
        else if (Name == "VERYSILENT")
            Options.VerySilent = true;
        else if (Name == "LOG")
            Options.LogPath = Value;
        else if (Name == "HANDOVER")
            Options.Handover = Value;
        else if (Name == "ORIGINAL")
            Options.Original = Value;
        else
            throw std::invalid_argument("Unknown option " + Arg);
    }
    return Options;
}
