/*
 * Turns a layout row's kind into the matching control class. Placement goes to every constructor
 * unchanged, the scale goes only to list boxes and tree views, and FirstOfGroup goes only to radio
 * buttons.
 */
#include "Controls.h"

std::unique_ptr<TControl> MakeControl(const TControlRow& Row, const TControl::TPlacement& Placement,
                                      const TScale& Scale, bool FirstOfGroup)
{
    switch (Row.Kind) {
    case TControlKind::Label: return std::make_unique<TLabel>(Row, Placement);
    case TControlKind::Button: return std::make_unique<TButton>(Row, Placement);
    case TControlKind::RadioButton: return std::make_unique<TRadioButton>(Row, Placement, FirstOfGroup);
    case TControlKind::Edit: return std::make_unique<TEdit>(Row, Placement);
    case TControlKind::Memo: return std::make_unique<TMemo>(Row, Placement);
    case TControlKind::GroupBox: return std::make_unique<TGroupBox>(Row, Placement);
    case TControlKind::ListBox: return std::make_unique<TListBox>(Row, Placement, Scale);
    case TControlKind::TreeView: return std::make_unique<TTreeView>(Row, Placement, Scale);
    case TControlKind::ProgressBar: return std::make_unique<TProgressBar>(Row, Placement);
    case TControlKind::Picture: return std::make_unique<TPicture>(Row, Placement);
    case TControlKind::Bevel: return std::make_unique<TBevel>(Row, Placement);
    case TControlKind::Panel: return std::make_unique<TPanel>(Row, Placement);
    }
    // A kind value that none of the cases lists gives null instead of a control.
    return nullptr;
}
