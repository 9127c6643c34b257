/*
 * A bitmap static control. SetJpeg decodes the bytes and scales the image once into a 24-bit DIB
 * section as large as the client area, then hands it to the control with STM_SETIMAGE. Bitmap
 * keeps the bitmap for as long as the control shows it. When decoding fails or the control has no
 * area, a null bitmap is set and the picture is blank.
 */
#include "Picture.h"

#include "JpegImage.h"

TPicture::TPicture(const TControlRow& Row, const TPlacement& Placement)
    : TControl(Row, Placement, "STATIC", SS_BITMAP | SS_REALSIZECONTROL)
{
}

bool TPicture::SetJpeg(const void* Data, std::size_t Size)
{
    std::optional<TRgbImage> Image = DecodeJpeg(Data, Size);
    RECT Client;
    GetClientRect(Handle(), &Client);
    TOwnedBitmap Scaled;
    if (Image && Client.right > 0 && Client.bottom > 0) {
        // Scaled once to the control's size (which follows the DPI), so
        // that painting is a plain copy.
        BITMAPINFO Info{};
        Info.bmiHeader.biSize = sizeof Info.bmiHeader;
        Info.bmiHeader.biWidth = Client.right;
        // A negative height makes the DIB top-down, as the source is described below too.
        Info.bmiHeader.biHeight = -Client.bottom;
        Info.bmiHeader.biPlanes = 1;
        Info.bmiHeader.biBitCount = 24;
        Info.bmiHeader.biCompression = BI_RGB;
        void* Bits = nullptr;
        Scaled.Reset(CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0));
        TMemoryDc Dc(CreateCompatibleDC(nullptr));
        if (Scaled && Dc) {
            HGDIOBJ Old = SelectObject(Dc.Get(), Scaled.Get());
            // HALFTONE averages source pixels when shrinking; the system asks for the brush origin
            // to be set after choosing that mode.
            SetStretchBltMode(Dc.Get(), HALFTONE);
            SetBrushOrgEx(Dc.Get(), 0, 0, nullptr);
            BITMAPINFO Source = Info;
            Source.bmiHeader.biWidth = Image->Width;
            Source.bmiHeader.biHeight = -Image->Height;
            StretchDIBits(Dc.Get(), 0, 0, Client.right, Client.bottom, 0, 0, Image->Width, Image->Height,
                          Image->Pixels.data(), &Source, DIB_RGB_COLORS, SRCCOPY);
            SelectObject(Dc.Get(), Old);
        }
    }
    // The control gets the new bitmap, or null, before Bitmap takes it over in place of the old
    // one.
    SendMessageA(Handle(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(Scaled.Get()));
    Bitmap = std::move(Scaled);
    InvalidateRect(Handle(), nullptr, TRUE);
    // Tells only whether the bytes decoded; with a zero-sized control they may decode and the
    // picture still stay blank.
    return Image.has_value();
}
