#pragma once
#include "Control.h"

#include <functional>

// An automatic radio button: the buttons of one parent form one group.
class TRadioButton : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::RadioButton;
    TRadioButton(const TControlRow& Row, const TPlacement& Placement, bool FirstOfGroup);
    std::function<void()> OnClick;
    bool Checked() const;
    void SetChecked(bool Checked);
    void Command(int NotifyCode) override;
};
