#include "Bevel.h"

namespace {

// A sunken line along the top of the control: dark over light, drawn
// here so that the control keeps exactly its layout size.
LRESULT CALLBACK BevelProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_PAINT) {
        PAINTSTRUCT Paint;
        HDC Dc = BeginPaint(Window, &Paint);
        RECT Client;
        GetClientRect(Window, &Client);
        DrawEdge(Dc, &Client, EDGE_ETCHED, BF_TOP);
        EndPaint(Window, &Paint);
        return 0;
    }
    return DefWindowProcA(Window, Message, WParam, LParam);
}

}  // namespace

TBevel::TBevel(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, RegisteredClass("LexovantBevel", &BevelProcedure), 0)
{
}
