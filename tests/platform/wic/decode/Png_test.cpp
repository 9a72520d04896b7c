#include "DecodeTest.h"
#include "LibraryWriters.h"

#include <png.h>

using namespace DecodeTesting;

namespace {

class Png : public DecodeTest {};

} // namespace

TEST_F(Png, EachColourTypeAndDepthDecodesToItsNativeFormat)
{
    // 3 x 2 images; the expected rows are the decoded bytes of WIC's format (16-bit samples
    // little-endian, colour as BGR).
    struct Case {
        const char* name;
        int colourType;
        int bitDepth;
        StoredRows stored;
        const GUID* format;
        StoredRows expected;
    };
    const Case cases[] = {
        {"1-bit gray", PNG_COLOR_TYPE_GRAY, 1, {{0xa0}, {0x40}}, &GUID_WICPixelFormatBlackWhite, {{0xa0}, {0x40}}},
        {"2-bit gray", PNG_COLOR_TYPE_GRAY, 2, {{0x18}, {0xe4}}, &GUID_WICPixelFormat2bppGray, {{0x18}, {0xe4}}},
        {"4-bit gray", PNG_COLOR_TYPE_GRAY, 4, {{0x12, 0x30}, {0xfe, 0xd0}}, &GUID_WICPixelFormat4bppGray,
         {{0x12, 0x30}, {0xfe, 0xd0}}},
        {"8-bit gray", PNG_COLOR_TYPE_GRAY, 8, {{1, 2, 3}, {4, 5, 6}}, &GUID_WICPixelFormat8bppGray, {{1, 2, 3}, {4, 5, 6}}},
        {"16-bit gray", PNG_COLOR_TYPE_GRAY, 16, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, &GUID_WICPixelFormat16bppGray,
         {{2, 1, 4, 3, 6, 5}, {8, 7, 10, 9, 12, 11}}},
        {"8-bit colour", PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}},
         &GUID_WICPixelFormat24bppBGR, {{3, 2, 1, 6, 5, 4, 9, 8, 7}, {12, 11, 10, 15, 14, 13, 18, 17, 16}}},
        {"16-bit colour", PNG_COLOR_TYPE_RGB, 16,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, std::vector<BYTE>(18, 0xab)},
         &GUID_WICPixelFormat48bppRGB,
         {{2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15, 18, 17}, std::vector<BYTE>(18, 0xab)}},
        {"8-bit gray with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{10, 200, 20, 100, 30, 0}, {1, 2, 3, 4, 5, 6}},
         &GUID_WICPixelFormat32bppBGRA,
         {{10, 10, 10, 200, 20, 20, 20, 100, 30, 30, 30, 0}, {1, 1, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6}}},
        {"8-bit colour with alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, std::vector<BYTE>(12, 7)}, &GUID_WICPixelFormat32bppBGRA,
         {{3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12}, std::vector<BYTE>(12, 7)}},
        {"16-bit colour with alpha", PNG_COLOR_TYPE_RGB_ALPHA, 16,
         {{0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12}, std::vector<BYTE>(24, 0)},
         &GUID_WICPixelFormat64bppRGBA,
         {{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0}, std::vector<BYTE>(24, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels pixels =
            DecodePixels(WritePng({.width = 3, .height = 2, .colourType = c.colourType, .bitDepth = c.bitDepth, .rows = c.stored}));
        EXPECT_EQ(pixels.format, *c.format);
        EXPECT_EQ(pixels.width, 3u);
        ASSERT_EQ(pixels.height, 2u);
        EXPECT_EQ(Row(pixels, 0), c.expected[0]);
        EXPECT_EQ(Row(pixels, 1), c.expected[1]);
    }
}

TEST_F(Png, PaletteImagesStayIndexedWithTheTransparencyInThePalette)
{
    PngFile file{.width = 4, .height = 1, .colourType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 2,
                 .palette = {0x112233, 0x445566, 0x778899}, .paletteAlpha = {0, 128}, .rows = {{0x1b}}};
    const Reference<IWICBitmapDecoder> decoder = Decode(WritePng(file));
    ASSERT_TRUE(decoder);
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    const Pixels pixels = ReadPixels(frame.get());
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat2bppIndexed);
    EXPECT_EQ(Row(pixels, 0), std::vector<BYTE>{0x1b});
    EXPECT_EQ(PaletteOf(frame.get()), (std::vector<WICColor>{0x00112233, 0x80445566, 0xff778899}));
    // PNG has no palette of its own beyond the frame's.
    const Reference<IWICPalette> palette = MakePalette({0});
    EXPECT_EQ(decoder->CopyPalette(palette.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(Png, ATransparentColourBecomesAnAlphaChannel)
{
    const Pixels pixels = DecodePixels(WritePng({.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 8,
                                                 .transparentGray = 7, .rows = {{7, 9}}}));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat32bppBGRA);
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{7, 7, 7, 0, 9, 9, 9, 255}));
}

TEST_F(Png, InterlacedImagesComeOutInRowOrder)
{
    StoredRows rows;
    for (BYTE y = 0; y < 9; ++y)
        rows.push_back({BYTE(y * 10), BYTE(y * 10 + 1), BYTE(y * 10 + 2), BYTE(y * 10 + 3), BYTE(y * 10 + 4)});
    const Pixels pixels = DecodePixels(WritePng(
        {.width = 5, .height = 9, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 8, .interlaced = true, .rows = rows}));
    ASSERT_EQ(pixels.height, 9u);
    for (UINT y = 0; y < 9; ++y)
        EXPECT_EQ(Row(pixels, y), rows[y]) << "row " << y;
}

TEST_F(Png, ThePhysicalChunkGivesTheResolution)
{
    const Reference<IWICBitmapDecoder> decoder = Decode(WritePng(
        {.width = 1, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 8, .pixelsPerMetre = 11811, .rows = {{0}}}));
    ASSERT_TRUE(decoder);
    double dpiX = 0.0;
    double dpiY = 0.0;
    EXPECT_EQ(Frame(decoder.get())->GetResolution(&dpiX, &dpiY), S_OK);
    EXPECT_NEAR(dpiX, 300.0, 0.01);
    EXPECT_NEAR(dpiY, 300.0, 0.01);
}

TEST_F(Png, DamagedFilesFail)
{
    const std::vector<BYTE> good =
        WritePng({.width = 8, .height = 8, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 8, .rows = StoredRows(8, std::vector<BYTE>(8, 3))});
    std::vector<BYTE> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 20));
    std::vector<BYTE> badHeader = good;
    badHeader[16] ^= 0xff; // the width, so the header's checksum fails
    Decode(truncated, WINCODEC_ERR_BADIMAGE);
    Decode(badHeader, WINCODEC_ERR_BADHEADER);
}
