// The progress bar: its position changes at once, its repaints are held
// back and cover only the part that changed. What the screen shows after
// the repaints must be what a repaint of the whole bar shows.
#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "Layout.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <vector>

namespace {

constexpr int BarId = 1;
constexpr TControlRow Rows[] = {
    {"Bar", BarId, TControlKind::ProgressBar, 0, 16, 72, 329, 16, 0, ""},
};
constexpr TFormLayout Layout = {"Bar test", 363, 153, TFormBorder::Dialog, Rows};

class TBarForm : public TForm {
public:
    TBarForm() : TForm(Layout), Bar(Find<TProgressBar>(BarId)) {}
    TProgressBar& Bar;
};

// Serves messages (paints and timers among them) for a while.
void PumpFor(int Milliseconds)
{
    DWORD Start = GetTickCount();
    while (GetTickCount() - Start < static_cast<DWORD>(Milliseconds)) {
        MSG Message;
        while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&Message);
            DispatchMessageA(&Message);
        }
        Sleep(1);
    }
}

// Serves messages until the bar has painted what its changes ask for: its
// repaint interval has passed since the last change (so its timer, if any,
// is due), then a round of messages left nothing to serve and nothing of the
// bar to paint. A loaded machine makes this take longer, never fail.
void PumpUntilPainted(HWND Bar)
{
    const DWORD Start = GetTickCount();
    const DWORD Due = static_cast<DWORD>(TProgressBar::RepaintInterval.count()) + 10;
    for (;;) {
        bool Served = false;
        MSG Message;
        while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&Message);
            DispatchMessageA(&Message);
            Served = true;
        }
        if (GetTickCount() - Start >= Due && !Served && !GetUpdateRect(Bar, nullptr, FALSE))
            return;
        if (GetTickCount() - Start > 10000)
            return;  // the comparison that follows reports it
        Sleep(1);
    }
}

// The bar's pixels as they are on the screen.
std::vector<COLORREF> Pixels(HWND Window)
{
    RECT Client;
    GetClientRect(Window, &Client);
    HDC Screen = GetDC(Window);
    std::vector<COLORREF> Result;
    for (int Y = 0; Y < Client.bottom; Y += 3)
        for (int X = 0; X < Client.right; ++X)
            Result.push_back(GetPixel(Screen, X, Y));
    ReleaseDC(Window, Screen);
    return Result;
}

std::vector<COLORREF> PixelsOfWholeRepaint(HWND Window)
{
    InvalidateRect(Window, nullptr, TRUE);
    UpdateWindow(Window);
    return Pixels(Window);
}

TEST(ProgressBar, StepsAtOnceAndPaintsWhatAWholeRepaintPaints)
{
    Application.Initialize();
    TBarForm Form;
    Form.Bar.SetStep(1);
    Form.Show();
    PumpFor(300);
    HWND Bar = Form.Bar.Handle();
    // Single steps painted one by one, runs of steps painted together
    // (faster than the repaint interval), and a step back.
    const int Runs[] = {1, 1, 1, 7, 1, 13, 2, 30};
    int Expected = 0;
    for (int Steps : Runs) {
        for (int I = 0; I < Steps; ++I) {
            Form.Bar.StepIt();
            EXPECT_EQ(Form.Bar.Position(), ++Expected);
        }
        PumpUntilPainted(Bar);
        std::vector<COLORREF> Shown = Pixels(Bar);
        EXPECT_EQ(Shown, PixelsOfWholeRepaint(Bar)) << "at " << Expected;
    }
    Form.Bar.SetPosition(20);
    EXPECT_EQ(Form.Bar.Position(), 20);
    PumpUntilPainted(Bar);
    EXPECT_EQ(SendMessageA(Bar, PBM_GETPOS, 0, 0), 20) << "the control was not told the latest position";
    std::vector<COLORREF> Shown = Pixels(Bar);
    EXPECT_EQ(Shown, PixelsOfWholeRepaint(Bar)) << "back at 20";
    Form.Hide();
}

// Stepping past either end gives what the system's own control gives.
TEST(ProgressBar, StepsPastTheEndAsTheSystemsControl)
{
    Application.Initialize();
    TBarForm Form;
    HWND System = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD, 0, 0, 100, 10, Form.Handle(), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(System, nullptr);
    SendMessageA(System, PBM_SETRANGE32, 0, TProgressBar::Maximum);
    struct Case {
        int From, Step;
    } const Cases[] = {{99, 1}, {100, 1}, {97, 7}, {100, 100}, {3, -5}, {0, -100}, {10, -130}, {50, 0}};
    for (Case C : Cases) {
        SendMessageA(System, PBM_SETPOS, C.From, 0);
        SendMessageA(System, PBM_SETSTEP, C.Step, 0);
        SendMessageA(System, PBM_STEPIT, 0, 0);
        Form.Bar.SetPosition(C.From);
        Form.Bar.SetStep(C.Step);
        Form.Bar.StepIt();
        EXPECT_EQ(Form.Bar.Position(), SendMessageA(System, PBM_GETPOS, 0, 0)) << C.From << " stepped by " << C.Step;
    }
    DestroyWindow(System);
}

}  // namespace
