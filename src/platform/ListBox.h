#pragma once
#include "Control.h"
#include "Dpi.h"

#include <functional>
#include <string>

// Sorted list with extended selection, items of a fixed height.
class TListBox : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::ListBox;
    enum class TMouseButton { Left, Right, Middle };
    TListBox(const TControlRow& Row, const TPlacement& Placement, const TScale& Scale);

    void Add(const std::string& Item);
    int Count() const;
    std::string Item(int Index) const;
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Selected);
    // The entry at a point of the client area, or -1 below the last entry.
    int ItemAt(POINT Point) const;
    // The pointer shape over the list; null keeps the class's own.
    void SetCursor(HCURSOR Cursor);

    // Input handlers; the list's own handling of a press comes first. A
    // press is any press of a button, the second of a double click too;
    // a move is one to another point than the last mouse message's.
    std::function<void(char& Key)> OnKeyPress;
    std::function<void(TMouseButton, WPARAM Keys, int X, int Y)> OnMouseDown, OnMouseUp;
    std::function<void(WPARAM Keys, int X, int Y)> OnMouseMove;

protected:
    void WindowCreated() override;
    LRESULT ControlProc(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    int ItemHeight;
    HCURSOR Cursor = nullptr;
    bool PointerSeen = false;
    POINT LastPointer{};  // where the last mouse message put the pointer
};
