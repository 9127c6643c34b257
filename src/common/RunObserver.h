#pragma once
// Told of each step of an installation or removal as it happens, e.g. for a
// log of the program's own actions. Steps are one line of plain text each.
#include <string>

class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    virtual void Step(const std::string& What) = 0;
};

// Tells Observer, when there is one.
inline void Report(TRunObserver* Observer, const std::string& What)
{
    if (Observer)
        Observer->Step(What);
}
