/*
 * The edit control, matched to layout rows of the edit kind.
 */
#pragma once
#include "Control.h"

class TEdit : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Edit;
    TEdit(const TControlRow& Row, const TPlacement& Placement);
};
