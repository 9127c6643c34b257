/*
 * Creates a group box as a system button window in group-box style.
 */
#include "GroupBox.h"

TGroupBox::TGroupBox(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, "BUTTON", BS_GROUPBOX)
{
}
