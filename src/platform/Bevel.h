/*
 * The bevel control, matched to layout rows of the bevel kind.
 */
#pragma once
#include "Control.h"

class TBevel : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Bevel;
    TBevel(const TControlRow& Row, const TPlacement& Placement);
};
