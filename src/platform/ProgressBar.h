#pragma once
#include "Control.h"

#include <chrono>

// The position changes at once; the system's control is told of it at most
// every RepaintInterval, always the latest position, from a timer. (The
// control paints itself at once on every change, which costs more than a
// step of the work it shows.)
class TProgressBar : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::ProgressBar;
    static constexpr std::chrono::milliseconds RepaintInterval{100};
    static constexpr int Maximum = 100;

    TProgressBar(const TControlRow& Row, const TPlacement& Placement);
    // Kept within 0 to Maximum, as the control keeps it.
    void SetPosition(int Position);
    int Position() const { return Position_; }
    void SetStep(int Step) { Step_ = Step; }
    void StepIt();

protected:
    void WindowCreated() override;
    LRESULT ControlProc(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    // Has the timer show the position once the interval since the control
    // last showed one is over.
    void Changed();
    void ShowPosition();

    int Position_ = 0;
    int Step_ = 10;  // the control's own first step
    std::chrono::steady_clock::time_point LastShown{};
    bool ShowWaiting = false;  // the timer will show the position
};
