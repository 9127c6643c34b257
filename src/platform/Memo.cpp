/*
 * A read-only multi-line edit control. With wrapping on, SetText first breaks the text at the
 * control's own formatting width, measured with the control's font, and hands over the broken
 * text.
 */
#include "Memo.h"

#include "Handles.h"
#include "LineBreaks.h"

TMemo::TMemo(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, "EDIT",
               WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL |
                   ((Row.Flags & LayoutFlag::NoWordWrap) ? (WS_HSCROLL | ES_AUTOHSCROLL) : 0),
               WS_EX_CLIENTEDGE)
{
}

void TMemo::SetText(const std::string& Text)
{
    if (Row().Flags & LayoutFlag::NoWordWrap) {
        TControl::SetText(Text);
        return;
    }
    RECT Format{};
    // The formatting rectangle is the width the control wraps at, inside its borders and margins.
    SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Format));
    TScreenDc Dc(GetDC(nullptr));
    HGDIOBJ Old = SelectObject(Dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
    // A pixel to spare: the control measures with its own text layout.
    std::string Lines = BreakIntoLines(Dc.Get(), Text, Format.right - Format.left - 1);
    // The old font goes back before the screen DC is released.
    SelectObject(Dc.Get(), Old);
    TControl::SetText(Lines);
}
