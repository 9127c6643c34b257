#include "Panel.h"

namespace {

// Panels hand their controls' notifications to the form; WM_CTLCOLOR* go
// too, so that every control gets the form's colours.
LRESULT CALLBACK PanelProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        return SendMessageA(GetParent(Window), Message, WParam, LParam);
    default:
        return DefWindowProcA(Window, Message, WParam, LParam);
    }
}

}  // namespace

TPanel::TPanel(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, RegisteredClass("LexovantPanel", &PanelProcedure), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)
{
}
