/*
 * Builds small GIFs in memory with WriteGif and checks what the decoder makes of them. Indexed
 * pixels must come back as the indices that were written, and palettes must follow the colour
 * table in force, with alpha added. Interlaced rows must return to picture order. Files cut short
 * must fail with a code that depends on where the cut falls.
 */
#include "DecodeTest.h"
#include "LibraryWriters.h"

using namespace DecodeTesting;

namespace {

class Gif : public DecodeTest {};

// Written as 0xRRGGBB with no alpha; the palettes read back carry 0xff on top. Four entries allow
// the indices 0 to 3.
const std::vector<WICColor> globalColours{0x000000, 0xff0000, 0x00ff00, 0x0000ff};

} // namespace

TEST_F(Gif, EveryImageIsAFrameOfIndexedPixels)
{
    // The second image is smaller than the screen, off its corner, and has its own table, so a
    // decoder that used the screen's size or the global colours would be caught.
    const GifFile file{.width = 4,
                       .height = 3,
                       .globalColours = globalColours,
                       .images = {{.width = 4, .height = 3, .rows = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 1, 1}}},
                                  {.left = 1, .top = 1, .width = 2, .height = 2,
                                   .localColours = {0x101010, 0x202020}, .transparentIndex = 1, .rows = {{0, 1}, {1, 0}}}}};
    const Reference<IWICBitmapDecoder> decoder = Decode(WriteGif(file));
    ASSERT_TRUE(decoder);
    UINT count = 0;
    EXPECT_EQ(decoder->GetFrameCount(&count), S_OK);
    ASSERT_EQ(count, 2u);

    const Reference<IWICBitmapFrameDecode> first = Frame(decoder.get(), 0);
    const Pixels pixels = ReadPixels(first.get());
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat8bppIndexed);
    EXPECT_EQ(Row(pixels, 1), (std::vector<BYTE>{3, 2, 1, 0}));
    EXPECT_EQ(PaletteOf(first.get()), (std::vector<WICColor>{0xff000000, 0xffff0000, 0xff00ff00, 0xff0000ff}));

    // The second is its own image descriptor's size, with its local table and transparent index.
    const Reference<IWICBitmapFrameDecode> second = Frame(decoder.get(), 1);
    const Pixels local = ReadPixels(second.get());
    EXPECT_EQ(local.width, 2u);
    EXPECT_EQ(local.height, 2u);
    EXPECT_EQ(Row(local, 1), (std::vector<BYTE>{1, 0}));
    // The transparent entry keeps its colour and loses only its alpha: 0x202020 becomes
    // 0x00202020.
    EXPECT_EQ(PaletteOf(second.get()), (std::vector<WICColor>{0xff101010, 0x00202020}));

    // The decoder's palette is the global colour table.
    const Reference<IWICPalette> palette = MakePalette({0});
    // Opaque throughout, since the transparent index belongs to the second image and not to the
    // global table.
    EXPECT_EQ(decoder->CopyPalette(palette.get()), S_OK);
    EXPECT_EQ(ColoursOf(palette.get()), (std::vector<WICColor>{0xff000000, 0xffff0000, 0xff00ff00, 0xff0000ff}));
}

TEST_F(Gif, InterlacedImagesComeOutInRowOrder)
{
    // Neighbouring rows differ, so a missed reordering shows. The file stores row 8 second; left
    // there, row 1 would read 0, 1, 2 instead of 1, 2, 3.
    StoredRows rows;
    for (BYTE y = 0; y < 11; ++y)
        rows.push_back({BYTE(y % 4), BYTE((y + 1) % 4), BYTE((y + 2) % 4)});
    const Pixels pixels = DecodePixels(WriteGif(
        {.width = 3, .height = 11, .globalColours = globalColours, .images = {{.width = 3, .height = 11, .interlaced = true, .rows = rows}}}));
    ASSERT_EQ(pixels.height, 11u);
    for (UINT y = 0; y < 11; ++y)
        EXPECT_EQ(Row(pixels, y), rows[y]) << "row " << y;
}

TEST_F(Gif, DamagedFilesFail)
{
    const std::vector<BYTE> good = WriteGif(
        {.width = 2, .height = 2, .globalColours = globalColours, .images = {{.width = 2, .height = 2, .rows = {{0, 1}, {2, 3}}}}});
    // Signature and screen descriptor take 13 bytes, so a cut at 10 falls inside the header.
    Decode(std::vector<BYTE>(good.begin(), good.begin() + 10), WINCODEC_ERR_BADHEADER);
    // Here the header is whole, but the cut takes the trailer and the end of the image data.
    Decode(std::vector<BYTE>(good.begin(), good.end() - 6), WINCODEC_ERR_BADIMAGE);
}
