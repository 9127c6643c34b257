#pragma once
#include "Control.h"

class TBevel : public TControl {
public:
    TBevel(const TControlRow& Row, const TPlacement& Placement);
};
