/*
 * A push button whose clicks, real or made by Press, reach OnClick through the parent's WM_COMMAND
 * routing.
 */
#include "Button.h"

TButton::TButton(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, "BUTTON",
               WS_TABSTOP | ((Row.Flags & LayoutFlag::Default) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON))
{
}

void TButton::Press()
{
    // Press does nothing on a hidden or disabled button, just as a click would.
    if (IsWindowVisible(Handle()) && Enabled())
        SendMessageA(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(Id(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(Handle()));
}

void TButton::Command(int NotifyCode)
{
    if (NotifyCode == BN_CLICKED && OnClick)
        OnClick();
}
