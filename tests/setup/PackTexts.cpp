/*
 * Replaces one numbered text line after the pack's ":setup" line, counting lines from there and
 * leaving comment lines out of the count.
 */
#include "PackTexts.h"

#include <stdexcept>

std::string WithText(const std::string& Pack, int Slot, const std::string& Line)
{
    std::string::size_type At = Pack.find(":setup\r\n");
    if (At == std::string::npos)
        throw std::runtime_error("The pack has no :setup line");
    // Steps over ":setup" and its CR LF, eight characters, to the first text line.
    At += 8;
    for (int Text = 1;; ++Text) {
        std::string::size_type End = Pack.find("\r\n", At);
        if (End == std::string::npos)
            throw std::runtime_error("The pack has no text " + std::to_string(Slot));
        if (Pack[At] == '#') {  // a comment line
            --Text;
        } else if (Text == Slot) {
            // The rest is kept from End on, so the new line keeps its CR LF.
            return Pack.substr(0, At) + Line + Pack.substr(End);
        }
        At = End + 2;
    }
}
