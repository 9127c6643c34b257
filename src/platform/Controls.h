#pragma once
// The controls of our forms, each a thin class over one Win32 control, in a
// file of its own; this header brings them all, with the factory that makes
// one from a layout row.
#include "Bevel.h"
#include "Button.h"
#include "Edit.h"
#include "GroupBox.h"
#include "Label.h"
#include "ListBox.h"
#include "Memo.h"
#include "Panel.h"
#include "Picture.h"
#include "ProgressBar.h"
#include "RadioButton.h"
#include "TreeView.h"
#include "Dpi.h"

#include <memory>

std::unique_ptr<TControl> MakeControl(const TControlRow& Row, const TControl::TPlacement& Placement,
                                      const TScale& Scale, bool FirstOfGroup);
