#pragma once
// The colours of the folder images (resources/make-artwork.sh): magenta
// (255, 0, 255) is the mask that the image list makes transparent; any
// pixel near it that is not exactly it shows as a pink fringe.

// Magenta or close to it.
inline bool NearMaskColour(int Red, int Green, int Blue)
{
    return Red >= 0xC0 && Blue >= 0xC0 && Green <= 0x40;
}

inline bool IsMaskColour(int Red, int Green, int Blue)
{
    return Red == 0xFF && Green == 0 && Blue == 0xFF;
}

// One of the folders' own colours: outline, back, closed and open front.
inline bool IsFolderColour(int Red, int Green, int Blue)
{
    auto Is = [&](int R, int G, int B) { return Red == R && Green == G && Blue == B; };
    return Is(0x80, 0x58, 0x00) || Is(0xC8, 0x90, 0x00) || Is(0xF8, 0xC8, 0x38) || Is(0xFD, 0xE0, 0x8A);
}
