#pragma once
#include "Control.h"

class TGroupBox : public TControl {
public:
    TGroupBox(const TControlRow& Row, const TPlacement& Placement);
};
