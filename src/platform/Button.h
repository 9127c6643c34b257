#pragma once
#include "Control.h"

#include <functional>

class TButton : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Button;
    TButton(const TControlRow& Row, const TPlacement& Placement);
    std::function<void()> OnClick;
    bool IsDefault() const { return Row().Flags & LayoutFlag::Default; }
    bool IsCancel() const { return Row().Flags & LayoutFlag::Cancel; }
    // Presses the button as a click would, when it is visible and enabled.
    void Press();
    void Command(int NotifyCode) override;
};
