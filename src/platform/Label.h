#pragma once
#include "Control.h"

#include <string>

// Static text; word-wrapped at a fixed size, or sized to its text.
class TLabel : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Label;
    TLabel(const TControlRow& Row, const TPlacement& Placement);
    void SetText(const std::string& Text) override;

protected:
    void WindowCreated() override { FitToText(); }

private:
    void FitToText();
};
