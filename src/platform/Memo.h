#pragma once
#include "Control.h"

#include <string>

// Read-only multi-line text box with a vertical scroll bar; with the
// NoWordWrap flag also a horizontal one, and lines are not wrapped.
// A wrapping memo gets its text broken into lines of its width first (see
// LineBreaks.h), so that a long paragraph costs time in proportion to its
// length; it looks the same, and its text has a line break at each wrap.
class TMemo : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Memo;
    TMemo(const TControlRow& Row, const TPlacement& Placement);
    void SetText(const std::string& Text) override;
};
