/*
 * A disabled, teal-filled window that CoverScreen stretches over the primary screen without
 * activating it; the erase handler paints the teal brush.
 */
#include "Unit_FullScreenForm.h"

#include "FullScreenForm.layout.h"

TFullScreenForm* FullScreenForm = nullptr;

TFullScreenForm::TFullScreenForm() : TForm(FullScreenFormLayout::Form), Teal(CreateSolidBrush(RGB(0, 128, 128)))
{
    // Disabled, the window receives no mouse or keyboard input.
    EnableWindow(Handle(), FALSE);
}

void TFullScreenForm::CoverScreen(HWND Above)
{
    SetWindowPos(Handle(), Above ? Above : HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

LRESULT TFullScreenForm::WindowProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_ERASEBKGND) {
        RECT Client;
        GetClientRect(Handle(), &Client);
        FillRect(reinterpret_cast<HDC>(WParam), &Client, Teal.Get());
        // Nonzero tells Windows the background is already erased.
        return 1;
    }
    return TForm::WindowProc(Message, WParam, LParam);
}
