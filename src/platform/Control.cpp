/*
 * Builds each control's child window from its layout row and placement, but only when needed.
 * MakeWindow creates the window at most once, and Handle first asks the parent form to make every
 * waiting control. Once created, the window gets the placement's font and a comctl32 subclass
 * whose reference data is the object, so its messages reach ControlProc inside an error boundary.
 * WM_NCDESTROY removes the subclass and clears the handle, so the destructor destroys only a
 * window that still exists.
 */
#include "Control.h"

#include "CommonControls.h"
#include "ErrorBoundary.h"
#include "Form.h"
#include "Win32Error.h"

#include <commctrl.h>

#include <utility>
#include <vector>

TControl::TControl(const TControlRow& Row, const TPlacement& Placement, const char* ClassName, DWORD Style,
                   DWORD ExStyle)
    : LayoutRow(Row), Placement(Placement), ClassName(ClassName), Style(Style | WS_CHILD | WS_CLIPSIBLINGS),
      ExStyle(ExStyle)
{
    if (!(Row.Flags & LayoutFlag::Hidden))
        this->Style |= WS_VISIBLE;
    if (Row.Flags & LayoutFlag::Disabled)
        this->Style |= WS_DISABLED;
}

void TControl::MakeWindow()
{
    // Made is set before the window is created, so any second call returns at once, even after a
    // failed creation.
    if (std::exchange(Made, true))
        return;
    const RECT& B = Placement.Bounds;
    Wnd = CreateWindowExA(ExStyle, ClassName, LayoutRow.Text, Style, B.left, B.top, B.right - B.left,
                          B.bottom - B.top, Placement.Parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(LayoutRow.Id)), GetModuleHandleA(nullptr),
                          nullptr);
    if (!Wnd)
        ThrowLastError(std::string("Could not create the control ") + LayoutRow.Name, "CreateWindowExA");
    SendMessageA(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(Placement.Font), FALSE);
    // The subclass is installed only after creation, so WM_CREATE and the messages before it go to
    // the class's own procedure alone.
    CommonControls().SetWindowSubclass(Wnd, &SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    WindowCreated();
}

HWND TControl::Handle() const
{
    if (!Made)
        if (TForm* Form = TForm::Of(Placement.Parent))
            Form->MakeWaitingControls();
    return Wnd;
}

TControl::~TControl()
{
    if (Wnd) {
        CommonControls().RemoveWindowSubclass(Wnd, &SubclassProc, 0);
        DestroyWindow(Wnd);
    }
}

void TControl::SetText(const std::string& Text)
{
    SetWindowTextA(Handle(), Text.c_str());
}

std::string TControl::Text() const
{
    // The buffer is one longer than the text, for the terminating null; a failed read gives an
    // empty string.
    std::vector<char> Buffer(GetWindowTextLengthA(Handle()) + 1);
    int Length = GetWindowTextA(Handle(), Buffer.data(), static_cast<int>(Buffer.size()));
    return std::string(Buffer.data(), Length > 0 ? Length : 0);
}

void TControl::SetVisible(bool Visible)
{
    // A page about to show needs its rows.
    if (Visible)
        if (TForm* Form = TForm::Of(Handle()))
            Form->MakeWaitingControls();
    ShowWindow(Handle(), Visible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetEnabled(bool Enabled)
{
    EnableWindow(Handle(), Enabled);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(Handle()) != FALSE;
}

void TControl::SetFocus()
{
    if (TForm* Form = TForm::Of(Handle()))
        Form->FocusControl(Handle());
}

LRESULT TControl::ControlProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    return DefaultProc(Message, WParam, LParam);
}

LRESULT TControl::DefaultProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    return CommonControls().DefSubclassProc(Wnd, Message, WParam, LParam);
}

LRESULT CALLBACK TControl::SubclassProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                        DWORD_PTR Self)
{
    auto* Control = reinterpret_cast<TControl*>(Self);
    // The window is going away: the subclass is removed and the object forgets its handle, so the
    // destructor skips DestroyWindow.
    if (Message == WM_NCDESTROY) {
        CommonControls().RemoveWindowSubclass(Window, &SubclassProc, 0);
        Control->Wnd = nullptr;
        return CommonControls().DefSubclassProc(Window, Message, WParam, LParam);
    }
    LRESULT Result = 0;
    // An exception from ControlProc is shown in the error box, and the message then returns 0.
    ShowingErrors([&] { Result = Control->ControlProc(Message, WParam, LParam); });
    return Result;
}

const char* RegisteredClass(const char* Name, WNDPROC Procedure)
{
    WNDCLASSEXA Class{};
    Class.cbSize = sizeof Class;
    // The class is registered only when this module does not know it yet, so later calls with the
    // same name keep the first procedure.
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), Name, &Class)) {
        Class.lpfnWndProc = Procedure;
        Class.hInstance = GetModuleHandleA(nullptr);
        Class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        Class.lpszClassName = Name;
        RegisterClassExA(&Class);
    }
    return Name;
}
