/*
 * A single-line edit with a sunken border that scrolls sideways once its text grows wider than the
 * box.
 */
#include "Edit.h"

TEdit::TEdit(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)
{
}
