#pragma once
#include "Control.h"
#include "Dpi.h"

#include <commctrl.h>

#include <functional>
#include <string>

// Tree view with lines and buttons; node texts cannot be edited in place.
class TTreeView : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::TreeView;
    TTreeView(const TControlRow& Row, const TPlacement& Placement, const TScale& Scale);
    // Not owned: the form keeps the image list.
    void SetImages(HIMAGELIST Images);
    void Clear();
    // A node after the last child of Parent (a root node when Parent is
    // null), with the given images when shown and when selected.
    HTREEITEM Add(HTREEITEM Parent, const std::string& Text, int Image, int SelectedImage);
    std::string NodeText(HTREEITEM Node) const;
    HTREEITEM ParentOf(HTREEITEM Node) const;
    void Expand(HTREEITEM Node);
    std::function<void(HTREEITEM Node)> OnChange;
    LRESULT Notify(const NMHDR& Header) override;

protected:
    void WindowCreated() override;

private:
    int Indent;
};
