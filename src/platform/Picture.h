#pragma once
#include "Control.h"
#include "Handles.h"

#include <cstddef>

// A picture that fills the control; set from JPEG bytes. Bytes that do
// not decode leave it blank.
class TPicture : public TControl {
public:
    static constexpr TControlKind Kind = TControlKind::Picture;
    TPicture(const TControlRow& Row, const TPlacement& Placement);
    // False when the bytes are not a decodable JPEG (the picture is blank then).
    bool SetJpeg(const void* Data, std::size_t Size);

private:
    TOwnedBitmap Bitmap;
};
