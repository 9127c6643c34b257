/*
 * Declares a frame control made from a layout row of kind GroupBox.
 */
#pragma once
#include "Control.h"

class TGroupBox : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::GroupBox;
    TGroupBox(const TControlRow& Row, const TPlacement& Placement);
};
