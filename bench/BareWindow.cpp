// The start-up yardstick: the least a Win32 program does to show a page.
// It registers a class, creates one window of the wizard's size, shows it,
// paints it and waits for input; closing the window ends it.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_PAINT: {
        PAINTSTRUCT Paint;
        HDC Dc = BeginPaint(Window, &Paint);
        FillRect(Dc, &Paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        TextOutA(Dc, 16, 16, "Bare window", 11);
        EndPaint(Window, &Paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(Window, Message, WParam, LParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int Show)
{
    WNDCLASSA Class{};
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Class.lpszClassName = "BareWindow";
    RegisterClassA(&Class);
    RECT Frame{0, 0, 532, 353};
    const DWORD Style = WS_CAPTION | WS_SYSMENU;
    AdjustWindowRect(&Frame, Style, FALSE);
    HWND Window = CreateWindowExA(0, "BareWindow", "Bare window", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr, nullptr, Instance, nullptr);
    if (!Window)
        return 1;
    ShowWindow(Window, Show);
    UpdateWindow(Window);
    MSG Message;
    while (GetMessageA(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageA(&Message);
    }
    return 0;
}
