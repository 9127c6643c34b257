// The folder images as drawn: 16 x 16, 24 bits, every pixel either exactly
// the mask colour or nowhere near it, so that no pink fringe is left
// around the folder once the mask is made transparent.
#include "FolderImageColours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TBitmap {
    int Width = 0, Height = 0, Bits = 0;
    std::vector<std::uint8_t> Bytes;  // the whole file
    std::size_t Pixels = 0;           // offset of the pixel rows
};

std::uint32_t Le(const std::vector<std::uint8_t>& Bytes, std::size_t At, int Size)
{
    std::uint32_t Value = 0;
    for (int I = Size - 1; I >= 0; --I)
        Value = (Value << 8) | Bytes.at(At + I);
    return Value;
}

TBitmap ReadBitmap(const std::string& Path)
{
    std::ifstream File(Path, std::ios::binary);
    TBitmap Bitmap;
    Bitmap.Bytes.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
    if (Bitmap.Bytes.size() < 54 || Bitmap.Bytes[0] != 'B' || Bitmap.Bytes[1] != 'M')
        return Bitmap;
    Bitmap.Pixels = Le(Bitmap.Bytes, 10, 4);
    Bitmap.Width = static_cast<int>(Le(Bitmap.Bytes, 18, 4));
    Bitmap.Height = static_cast<int>(Le(Bitmap.Bytes, 22, 4));
    Bitmap.Bits = static_cast<int>(Le(Bitmap.Bytes, 28, 2));
    return Bitmap;
}

TEST(FolderImages, NoPixelIsNearTheMaskColourWithoutBeingIt)
{
    for (const char* Name : {"folder-closed.bmp", "folder-open.bmp"}) {
        SCOPED_TRACE(Name);
        TBitmap Bitmap = ReadBitmap(std::string(LEXOVANT_RESOURCES) + "/" + Name);
        ASSERT_EQ(Bitmap.Width, 16);
        ASSERT_EQ(Bitmap.Height, 16);
        ASSERT_EQ(Bitmap.Bits, 24);
        const std::size_t Row = 16 * 3;  // a multiple of four already
        ASSERT_GE(Bitmap.Bytes.size(), Bitmap.Pixels + 16 * Row);
        int Mask = 0, Fringe = 0, Folder = 0;
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                const std::uint8_t* P = &Bitmap.Bytes[Bitmap.Pixels + Y * Row + X * 3];
                int Blue = P[0], Green = P[1], Red = P[2];
                if (IsMaskColour(Red, Green, Blue))
                    ++Mask;
                else if (NearMaskColour(Red, Green, Blue))
                    ++Fringe;
                else if (IsFolderColour(Red, Green, Blue))
                    ++Folder;
            }
        EXPECT_EQ(Fringe, 0);
        EXPECT_GT(Mask, 0) << "no transparent part";
        EXPECT_EQ(Mask + Folder, 256) << "every pixel is the mask or a colour of the folder";
    }
}

}  // namespace
