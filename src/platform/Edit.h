#pragma once
#include "Control.h"

class TEdit : public TControl {
public:
    TEdit(const TControlRow& Row, const TPlacement& Placement);
};
