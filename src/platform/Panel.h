#pragma once
#include "Control.h"

// A borderless container; the notifications of its controls go on to the form.
class TPanel : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Panel;
    TPanel(const TControlRow& Row, const TPlacement& Placement);
};
