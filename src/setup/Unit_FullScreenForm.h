#pragma once
// The teal background that covers the screen behind the wizard. It takes
// no input.
#include "Form.h"

class TFullScreenForm : public TForm {
public:
    TFullScreenForm();
    // Puts the background at (0, 0), full-screen, visible, in one
    // SetWindowPos call: at the top of the window order, or right below
    // Above.
    void CoverScreen(HWND Above = nullptr);

protected:
    LRESULT WindowProc(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    TOwnedBrush Teal;
};

extern TFullScreenForm* FullScreenForm;
