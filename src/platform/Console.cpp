/*
 * Writes text to standard output when that works, and otherwise to the parent process's console,
 * attached only for that one write. ShowUsage adds a line break and, when asked, also shows the
 * text in a message box.
 */
#include "Console.h"

#include "FileHandle.h"

#include <windows.h>

namespace {

bool WriteAll(HANDLE Out, const std::string& Text)
{
    DWORD Written = 0;
    // A short write counts as a failure, so WriteToConsole then falls back to the parent's
    // console.
    return WriteFile(Out, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr) &&
           Written == Text.size();
}

}  // namespace

void WriteToConsole(const std::string& Text)
{
    HANDLE Out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (Out && Out != INVALID_HANDLE_VALUE && WriteAll(Out, Text))
        return;
    // A GUI program gets no console of its own; it may borrow its parent's.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    FileHandle Console(CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    if (Console.Valid())
        WriteAll(Console.Get(), Text);
    // Detaches after the write, so each call attaches afresh.
    FreeConsole();
}

void ShowUsage(const char* Caption, const std::string& Text, bool InBox)
{
    WriteToConsole(Text + "\r\n");
    if (InBox)
        MessageBoxA(nullptr, Text.c_str(), Caption, MB_ICONINFORMATION | MB_OK);
}
