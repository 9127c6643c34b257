// Win32 failures name the call and the system's reason.
#include "SystemMessage.h"
#include "Win32Error.h"
#include "Window.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Makes the window's own CreateHandle callable with any parent, so the test can ask for a 10 x 10
// child of a window that does not exist.
class ProbeWindow : public TWindow {
public:
    void Create(HWND Parent) { CreateHandle("LexovantProbe", nullptr, 0, WS_CHILD, "Probe", 0, 0, 10, 10, Parent); }
};

TEST(Win32Error, TheLastErrorIsReadAtOnceAndNamed)
{
    // The code is set just before the call, so ThrowLastError must read it itself; the message it
    // builds is "<what failed> (<call>): <system message for the code>".
    SetLastError(ERROR_ACCESS_DENIED);
    try {
        ThrowLastError("Could not open the key HKCU\\Software\\Lexovant", "RegOpenKeyExA");
        FAIL() << "nothing thrown";
    } catch (const Win32Error& Error) {
        EXPECT_EQ(Error.Code, static_cast<unsigned long>(ERROR_ACCESS_DENIED));
        EXPECT_EQ(Error.Call, "RegOpenKeyExA");
        EXPECT_EQ(std::string(Error.what()), "Could not open the key HKCU\\Software\\Lexovant (RegOpenKeyExA): " +
                                                 SystemMessage(ERROR_ACCESS_DENIED));
    }
}

TEST(Win32Error, AWindowThatCannotBeMadeSaysWhy)
{
    ProbeWindow Window;
    // A child of a window that does not exist.
    HWND NoWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0));
    try {
        Window.Create(NoWindow);
        FAIL() << "the window was made";
    } catch (const Win32Error& Error) {
        EXPECT_EQ(Error.Call, "CreateWindowExA");
        // The code the system gives for a bad parent is not pinned down, so only a nonzero code is
        // checked and the expected message is built from whatever code was recorded.
        EXPECT_NE(Error.Code, 0ul);
        EXPECT_EQ(std::string(Error.what()),
                  "Could not create the window Probe (CreateWindowExA): " + SystemMessage(Error.Code));
    }
}

}  // namespace
