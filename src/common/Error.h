#pragma once
// The base of the errors this system raises: the text for the error box.
// Not std::runtime_error: its text is a copy-on-write string of the standard
// library's older ABI, whose code (some 45 KB with its unwind tables) the
// programs would carry for nothing else.
#include <exception>
#include <string>
#include <utility>

class TError : public std::exception {
public:
    explicit TError(std::string Message) : Message(std::move(Message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

private:
    std::string Message;
};
