/*
 * An automatic radio button: the system checks it and unchecks the others of its group. WS_GROUP
 * on the first button begins a group, and BN_CLICKED calls OnClick.
 */
#include "RadioButton.h"

TRadioButton::TRadioButton(const TControlRow& Row, const TPlacement& Placement, bool FirstOfGroup)
    : TControl(Row, Placement, "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP | (FirstOfGroup ? WS_GROUP : 0))
{
}

bool TRadioButton::Checked() const
{
    return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool Checked)
{
    SendMessageA(Handle(), BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::Command(int NotifyCode)
{
    if (NotifyCode == BN_CLICKED && OnClick)
        OnClick();
}
