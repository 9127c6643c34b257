/*
 * Ties each native window to the TWindow that created it. CreateHandle registers the class on
 * first use and passes this as the creation parameter. Procedure stores that pointer in the
 * window's user data on WM_NCCREATE and routes every later message to the virtual WindowProc. On
 * WM_NCDESTROY the link is cut and Wnd cleared, so the destructor destroys only a window that
 * still exists. FromHandle maps a handle back to its object.
 */
#include "Window.h"

#include "ErrorBoundary.h"
#include "Win32Error.h"

#include <string>

TWindow::~TWindow()
{
    if (Wnd)
        DestroyWindow(Wnd);
}

TWindow* TWindow::FromHandle(HWND Window)
{
    // Only windows whose procedure is Procedure carry a TWindow in their user data; any other
    // handle gives nullptr.
    if (!Window || reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Window, GWLP_WNDPROC)) != &Procedure)
        return nullptr;
    return reinterpret_cast<TWindow*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
}

void TWindow::CreateHandle(const char* ClassName, HBRUSH Background, DWORD ExStyle, DWORD Style, const char* Text,
                           int X, int Y, int Width, int Height, HWND Parent)
{
    HINSTANCE Instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA Existing{};
    Existing.cbSize = sizeof Existing;
    // A class name is registered once per module; later calls reuse it, keeping the background of
    // the first registration.
    if (!GetClassInfoExA(Instance, ClassName, &Existing)) {
        WNDCLASSEXA Class{};
        Class.cbSize = sizeof Class;
        Class.lpfnWndProc = &Procedure;
        Class.hInstance = Instance;
        Class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        Class.hbrBackground = Background;
        Class.hIcon = LoadIconA(Instance, "MAINICON");
        Class.lpszClassName = ClassName;
        if (!RegisterClassExA(&Class))
            ThrowLastError(std::string("Could not register the window class ") + ClassName, "RegisterClassExA");
    }
    if (!CreateWindowExA(ExStyle, ClassName, Text, Style, X, Y, Width, Height, Parent, nullptr, Instance, this))
        ThrowLastError(std::string("Could not create the window ") + Text, "CreateWindowExA");
}

LRESULT TWindow::WindowProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    return DefWindowProcA(Wnd, Message, WParam, LParam);
}

LRESULT CALLBACK TWindow::Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        auto* Self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTA*>(LParam)->lpCreateParams);
        Self->Wnd = Window;
        SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    // Messages that arrive before WM_NCCREATE find no object and go to DefWindowProcA.
    auto* Self = reinterpret_cast<TWindow*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
    if (!Self)
        return DefWindowProcA(Window, Message, WParam, LParam);
    if (Message == WM_NCDESTROY) {
        SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
        Self->Wnd = nullptr;
        return DefWindowProcA(Window, Message, WParam, LParam);
    }
    LRESULT Result = 0;
    ShowingErrors([&] { Result = Self->WindowProc(Message, WParam, LParam); });
    return Result;
}
