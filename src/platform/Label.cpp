/*
 * A static text control that, when its row has AutoSize, resizes itself to fit its single-line
 * text each time the text is set.
 */
#include "Label.h"

TLabel::TLabel(const TControlRow& Row, const TPlacement& Placement) : TControl(Row, Placement, "STATIC", SS_LEFT) {}

void TLabel::SetText(const std::string& Text)
{
    TControl::SetText(Text);
    FitToText();
}

void TLabel::FitToText()
{
    if (!(Row().Flags & LayoutFlag::AutoSize))
        return;
    std::string Caption = Text();
    HDC Dc = GetDC(Handle());
    HGDIOBJ Old = SelectObject(Dc, reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
    RECT Box{0, 0, 0, 0};
    // An empty caption is measured as one blank, so the label keeps a line's height.
    DrawTextA(Dc, Caption.empty() ? " " : Caption.c_str(), -1, &Box, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    SelectObject(Dc, Old);
    ReleaseDC(Handle(), Dc);
    SetWindowPos(Handle(), nullptr, 0, 0, Box.right, Box.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
