/*
 * Wraps the system list box. The constructor fixes its styles and a scaled item height, which
 * WindowCreated applies once the window exists; the item and selection methods each send one
 * list-box message. ControlProc stands in front of the class's own procedure. It lets the list
 * handle each press, release or move first, then calls the matching handler, and it drops move
 * messages that leave the pointer where it was. It also lets OnKeyPress change or swallow a typed
 * character and sets the chosen cursor over the client area.
 */
#include "ListBox.h"

#include <windowsx.h>

// With LBS_SORT, Add puts each item in sorted order, so the index of an item can shift as others
// are added.
TListBox::TListBox(const TControlRow& Row, const TPlacement& Placement, const TScale& Scale)
    : TControl(Row, Placement, "LISTBOX",
               WS_TABSTOP | WS_VSCROLL | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
               WS_EX_CLIENTEDGE),
      ItemHeight(Scale(13))
{
}

void TListBox::WindowCreated()
{
    // The height can only be sent to an existing window, so the constructor keeps it until now.
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, ItemHeight);
}

void TListBox::Add(const std::string& Item)
{
    SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Item.c_str()));
}

int TListBox::Count() const
{
    return static_cast<int>(SendMessageA(Handle(), LB_GETCOUNT, 0, 0));
}

std::string TListBox::Item(int Index) const
{
    // The length leaves out the terminating zero, so the buffer takes one more; a bad index gives
    // LB_ERR and an empty text.
    LRESULT Length = SendMessageA(Handle(), LB_GETTEXTLEN, Index, 0);
    if (Length == LB_ERR)
        return {};
    std::string Text(static_cast<std::size_t>(Length) + 1, '\0');
    Length = SendMessageA(Handle(), LB_GETTEXT, Index, reinterpret_cast<LPARAM>(Text.data()));
    // Cut to the characters copied, which drops the spare zero; a failed copy gives an empty text.
    Text.resize(Length == LB_ERR ? 0 : static_cast<std::size_t>(Length));
    return Text;
}

bool TListBox::Selected(int Index) const
{
    // A bad index gives LB_ERR, which is negative and so counts as not selected.
    return SendMessageA(Handle(), LB_GETSEL, Index, 0) > 0;
}

void TListBox::SetSelected(int Index, bool Selected)
{
    SendMessageA(Handle(), LB_SETSEL, Selected, Index);
}

int TListBox::ItemAt(POINT Point) const
{
    LRESULT Hit = SendMessageA(Handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(Point.x, Point.y));
    // A nonzero high word means the point is outside every item, and the low word then only names
    // the nearest one.
    if (HIWORD(Hit))  // outside every entry
        return -1;
    int Index = LOWORD(Hit);
    // The low word is only 16 bits of index, so it is checked against the count as well.
    return Index < Count() ? Index : -1;
}

void TListBox::SetCursor(HCURSOR Shape)
{
    Cursor = Shape;
    // At once, when the pointer is over the list now.
    POINT Pointer;
    // A null shape is only stored; WM_SETCURSOR then leaves the choice to the class.
    if (Cursor && GetCursorPos(&Pointer) && WindowFromPoint(Pointer) == Handle())
        ::SetCursor(Cursor);
}

LRESULT TListBox::ControlProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    // Every mouse message says where the pointer is: a move message to the
    // same point (the system makes them when capture is released or a
    // window appears under the pointer) is no movement.
    POINT At{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    // Compared before LastPointer is updated below, so against the previous mouse message; the
    // first mouse message always counts as a move.
    bool Moved = !PointerSeen || At.x != LastPointer.x || At.y != LastPointer.y;
    // Only the move and button messages are recorded; the wheel and later mouse messages are not.
    if (Message >= WM_MOUSEFIRST && Message <= WM_MBUTTONDBLCLK) {
        PointerSeen = true;
        LastPointer = At;
    }
    auto Pressed = [&](TMouseButton Button) {
        // The default handling runs first, so the list's selection has already changed when the
        // handler sees the press.
        LRESULT Result = DefaultProc(Message, WParam, LParam);
        if (OnMouseDown)
            OnMouseDown(Button, WParam, GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam));
        return Result;
    };
    auto Released = [&](TMouseButton Button) {
        LRESULT Result = DefaultProc(Message, WParam, LParam);
        if (OnMouseUp)
            OnMouseUp(Button, WParam, GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam));
        return Result;
    };
    switch (Message) {
    case WM_SETCURSOR:
        // Only over the client area; over the scroll bar or border the default handling picks the
        // shape, and TRUE stops it from replacing this one.
        if (Cursor && LOWORD(LParam) == HTCLIENT) {
            ::SetCursor(Cursor);
            return TRUE;
        }
        break;
    case WM_CHAR:
        if (OnKeyPress) {
            char Key = static_cast<char>(WParam);
            OnKeyPress(Key);
            // A handler that sets Key to zero swallows the character; any other value replaces it,
            // widened as unsigned so a character above 127 is not sign-extended.
            if (Key == 0)
                return 0;
            WParam = static_cast<unsigned char>(Key);
        }
        break;
    // The list's class asks for double clicks: the second press of a quick
    // double click comes as a double-click message, and is a press too.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return Pressed(TMouseButton::Left);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return Pressed(TMouseButton::Right);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return Pressed(TMouseButton::Middle);
    case WM_LBUTTONUP: return Released(TMouseButton::Left);
    case WM_RBUTTONUP: return Released(TMouseButton::Right);
    case WM_MBUTTONUP: return Released(TMouseButton::Middle);
    case WM_MOUSEMOVE: {
        LRESULT Result = DefaultProc(Message, WParam, LParam);
        // A move message to the same point still reaches the list, but not the handler.
        if (OnMouseMove && Moved)
            OnMouseMove(WParam, GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam));
        return Result;
    }
    }
    return DefaultProc(Message, WParam, LParam);
}
