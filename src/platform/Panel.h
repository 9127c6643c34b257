#pragma once
#include "Control.h"

// A borderless container; the notifications of its controls go on to the form.
class TPanel : public TControl {
public:
    TPanel(const TControlRow& Row, const TPlacement& Placement);
};
