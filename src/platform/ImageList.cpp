/*
 * Builds an image list of square, masked 24-bit images from bitmap resources, each scaled to
 * Scale. ScaledCopy stretches each picture by nearest pixel into a new DIB section. LoadImageList
 * adds each copy with its mask colour, falls back to the unscaled bitmap when the copy fails, and
 * skips resources that do not load.
 */
#include "ImageList.h"

#include "CommonControls.h"

#include <utility>

namespace {

// A copy of Design, Size pixels square, scaled by taking the nearest pixel:
// the mask colour stays exact. (The system's own copy smooths, which
// blends the mask into the picture's edge as a fringe of its colour.)
TOwnedBitmap ScaledCopy(HBITMAP Design, int Size)
{
    BITMAP Source{};
    if (!GetObjectA(Design, sizeof Source, &Source))
        return TOwnedBitmap();
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Size;
    // A negative height makes the section top-down.
    Format.bmiHeader.biHeight = -Size;
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 24;
    Format.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    TOwnedBitmap Scaled(CreateDIBSection(nullptr, &Format, DIB_RGB_COLORS, &Bits, nullptr, 0));
    TMemoryDc From(CreateCompatibleDC(nullptr)), To(CreateCompatibleDC(nullptr));
    if (!Scaled || !From || !To)
        return TOwnedBitmap();
    HGDIOBJ OldFrom = SelectObject(From.Get(), Design);
    HGDIOBJ OldTo = SelectObject(To.Get(), Scaled.Get());
    SetStretchBltMode(To.Get(), COLORONCOLOR);
    BOOL Done = StretchBlt(To.Get(), 0, 0, Size, Size, From.Get(), 0, 0, Source.bmWidth, Source.bmHeight, SRCCOPY);
    // Both bitmaps are deselected before the DCs and the design bitmap are freed.
    SelectObject(To.Get(), OldTo);
    SelectObject(From.Get(), OldFrom);
    return Done ? std::move(Scaled) : TOwnedBitmap();
}

}  // namespace

TOwnedImageList LoadImageList(const TScale& Scale, int DesignSize, std::initializer_list<const char*> BitmapNames,
                              COLORREF Mask)
{
    int Size = Scale(DesignSize);
    // The initial capacity is one slot per name.
    TOwnedImageList List(CommonControls().ImageList_Create(Size, Size, ILC_COLOR24 | ILC_MASK, static_cast<int>(BitmapNames.size()), 0));
    if (!List)
        return List;
    // Resources come from the program's own executable module.
    HINSTANCE Instance = GetModuleHandleA(nullptr);
    for (const char* Name : BitmapNames) {
        // LR_CREATEDIBSECTION keeps the resource's own colour depth instead of converting it to
        // the display's.
        TOwnedBitmap Design(static_cast<HBITMAP>(LoadImageA(Instance, Name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        if (!Design)
            continue;
        TOwnedBitmap Scaled = ScaledCopy(Design.Get(), Size);
        CommonControls().ImageList_AddMasked(List.Get(), Scaled ? Scaled.Get() : Design.Get(), Mask);
    }
    return List;
}
