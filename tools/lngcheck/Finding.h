#pragma once
// What the checker has to say about a pack, beyond the loader's verdict.
#include <string>

struct TFinding {
    enum TKind { Warning, Failure } Kind;
    // The line it concerns, or 0 for the whole file.
    int Line;
    std::string Text;
};
