#pragma once
// Where an exception stops on its way up: a window's or a control's
// procedure, the message loop, a worker's body (reported on the
// user-interface thread). What it carries goes into the error box; nothing
// passes through the system's code above.
#include <exception>
#include <string>

// The text of Error: what() of a std::exception, otherwise "Unknown error".
std::string ExceptionText(const std::exception_ptr& Error);

// Shows Error in the error box.
void ShowException(const std::exception_ptr& Error) noexcept;

// Runs Body; an exception it lets escape is shown in the error box instead.
// True when none did.
template <class Body>
bool ShowingErrors(Body&& Run) noexcept
{
    try {
        Run();
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}
