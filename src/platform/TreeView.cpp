/*
 * Wraps the common tree-view control: each method sends one message to the window handle, so a
 * call needs the window to exist, and WindowCreated applies the scaled indent once it does. Nodes
 * are HTREEITEM handles returned by Add, which the caller keeps and hands back to NodeText,
 * ParentOf and Expand. Selection changes come in through Notify and go on to OnChange when it is
 * set.
 */
#include "TreeView.h"

#include "Error.h"

#include <commctrl.h>

TTreeView::TTreeView(const TControlRow& Row, const TPlacement& Placement, const TScale& Scale)
    : TControl(Row, Placement, WC_TREEVIEWA,
               WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE),
      Indent(Scale(19))
{
}

void TTreeView::WindowCreated()
{
    // The indent, 19 at the base scale and converted in the constructor, can only be sent once the
    // handle exists.
    SendMessageA(Handle(), TVM_SETINDENT, Indent, 0);
}

void TTreeView::SetImages(HIMAGELIST Images)
{
    SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(Images));
}

void TTreeView::Clear()
{
    // Deleting TVI_ROOT removes every node at once.
    SendMessageA(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

HTREEITEM TTreeView::Add(HTREEITEM Parent, const std::string& Text, int Image, int SelectedImage)
{
    TVINSERTSTRUCTA Insert{};
    Insert.hParent = Parent ? Parent : TVI_ROOT;
    Insert.hInsertAfter = TVI_LAST;
    Insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The cast only fits the non-const field; inserting reads the text.
    Insert.item.pszText = const_cast<char*>(Text.c_str());
    Insert.item.iImage = Image;
    Insert.item.iSelectedImage = SelectedImage;
    auto Node = reinterpret_cast<HTREEITEM>(SendMessageA(Handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&Insert)));
    if (!Node)
        throw TError("Could not add a node to the folder tree");
    return Node;
}

std::string TTreeView::NodeText(HTREEITEM Node) const
{
    char Buffer[MAX_PATH + 1] = {};
    TVITEMA Item{};
    Item.mask = TVIF_TEXT;
    Item.hItem = Node;
    Item.pszText = Buffer;
    Item.cchTextMax = sizeof Buffer;
    SendMessageA(Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&Item));
    return Buffer;
}

HTREEITEM TTreeView::ParentOf(HTREEITEM Node) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(Handle(), TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(Node)));
}

void TTreeView::Expand(HTREEITEM Node)
{
    SendMessageA(Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(Node));
}

LRESULT TTreeView::Notify(const NMHDR& Header)
{
    if (Header.code == TVN_SELCHANGEDA || Header.code == TVN_SELCHANGEDW) {
        // hItem sits at the same offset in the A and W forms.
        HTREEITEM Node = reinterpret_cast<const NMTREEVIEWA&>(Header).itemNew.hItem;
        if (Node && OnChange)
            OnChange(Node);
    }
    return 0;
}
