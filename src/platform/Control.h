#pragma once
// The base of every control: a child window of a system class (or of our
// panel class), made from one row of a layout. The form makes the window
// once the whole object is built, or, for a row on a hidden page, when it is
// first needed (see TForm). Each control is subclassed,
// so that it can see its own messages; the form routes the notifications
// that controls send to their parent back to the control by handle.
// The control window is destroyed with its parent; the object then only
// forgets its handle (WM_NCDESTROY), so destroy the form's window before
// its control objects.
#include "Layout.h"

#include <windows.h>

#include <string>
#include <type_traits>

class TControl {
public:
    struct TPlacement {
        HWND Parent;
        RECT Bounds;  // scaled, in the parent's client coordinates
        HFONT Font;
    };

    TControl(const TControlRow& Row, const TPlacement& Placement, const char* ClassName, DWORD Style,
             DWORD ExStyle = 0);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    // Makes the window: once, and only when the object is whole.
    void MakeWindow();
    bool WindowMade() const { return Made; }
    // The window; a control still waiting for it has its form make every
    // waiting control first, in the layout's order.
    HWND Handle() const;
    const TControlRow& Row() const { return LayoutRow; }
    int Id() const { return LayoutRow.Id; }

    virtual void SetText(const std::string& Text);
    std::string Text() const;
    // The control's own visibility; it shows only when its parents do too.
    void SetVisible(bool Visible);
    void SetEnabled(bool Enabled);
    bool Enabled() const;
    // Focuses the control now, or when its form is next activated.
    void SetFocus();

    // A notification that the control sent to its parent.
    virtual void Command(int /*NotifyCode*/) {}
    virtual LRESULT Notify(const NMHDR& /*Header*/) { return 0; }

protected:
    // The window has just been made: what the class sets on it.
    virtual void WindowCreated() {}
    // The control's own messages; the default is the class's procedure.
    virtual LRESULT ControlProc(UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT DefaultProc(UINT Message, WPARAM WParam, LPARAM LParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                         DWORD_PTR Self);
    const TControlRow& LayoutRow;
    TPlacement Placement;
    const char* ClassName;
    DWORD Style, ExStyle;
    bool Made = false;
    HWND Wnd = nullptr;
};

// The control as the class of its layout row's kind, or null for another
// kind (the programs are built without run-time type information).
template <typename Control>
Control* ControlCast(TControl* Each)
{
    if constexpr (std::is_same_v<Control, TControl>)
        return Each;
    else
        return Each && Each->Row().Kind == Control::Kind ? static_cast<Control*>(Each) : nullptr;
}

// The window class Name of this program with the given procedure, registered
// on first use (grey background, arrow pointer); returns Name.
const char* RegisteredClass(const char* Name, WNDPROC Procedure);
