#include "ProgressBar.h"

#include <commctrl.h>

#include <algorithm>

TProgressBar::TProgressBar(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, PROGRESS_CLASSA, 0)
{
}

void TProgressBar::WindowCreated()
{
    SendMessageA(Handle(), PBM_SETRANGE32, 0, Maximum);
}

void TProgressBar::SetPosition(int Position)
{
    Position_ = std::clamp(Position, 0, Maximum);
    Changed();
}

void TProgressBar::StepIt()
{
    // Past either end the position goes round, as the control's own step.
    int Next = Position_ + Step_;
    if (Next > Maximum)
        Next %= Maximum;
    else if (Next < 0)
        Next = Maximum + Next % Maximum;
    SetPosition(Next);
}

namespace {
// Not the control's own timers (a marquee bar has one).
constexpr UINT_PTR ShowTimer = 0x4C52;
}  // namespace

void TProgressBar::Changed()
{
    if (ShowWaiting)
        return;
    // Always from the timer, even when the interval is over: its message
    // comes only when the thread has nothing else to do, so the control's
    // painting never lengthens the step of work that moved the bar.
    auto Wait = std::chrono::ceil<std::chrono::milliseconds>(LastShown + RepaintInterval -
                                                              std::chrono::steady_clock::now());
    auto Delay = static_cast<UINT>(std::max<std::chrono::milliseconds::rep>(Wait.count(), USER_TIMER_MINIMUM));
    if (SetTimer(Handle(), ShowTimer, Delay, nullptr))
        ShowWaiting = true;
    else
        ShowPosition();
}

void TProgressBar::ShowPosition()
{
    // The control repaints only the part that changed.
    SendMessageA(Handle(), PBM_SETPOS, Position_, 0);
    LastShown = std::chrono::steady_clock::now();
}

LRESULT TProgressBar::ControlProc(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_TIMER && WParam == ShowTimer) {
        KillTimer(Handle(), ShowTimer);
        ShowWaiting = false;
        ShowPosition();
        return 0;
    }
    return DefaultProc(Message, WParam, LParam);
}
