#include "DecodeTest.h"
#include "LibraryWriters.h"

#include <tiff.h>

#include <stdexcept>
#include <string_view>

using namespace DecodeTesting;

namespace {

class Tiff : public DecodeTest {};

// 2 x 2 directories of each layout that keeps its samples, with the rows WIC's format holds.
struct Layout {
    const char* name;
    TiffDirectory directory;
    const GUID* format;
    StoredRows expected;
};

std::vector<Layout> Layouts()
{
    return {
        {"white is zero, 1 bit", {.width = 2, .height = 2, .photometric = PHOTOMETRIC_MINISWHITE, .bits = 1, .rows = {{0x40}, {0x80}}},
         &GUID_WICPixelFormatBlackWhite, {{0xbf}, {0x7f}}},
        {"black is zero, 16 bits",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_MINISBLACK, .bits = 16, .rows = {{1, 2, 3, 4}, {5, 6, 7, 8}}},
         &GUID_WICPixelFormat16bppGray, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"palette, 4 bits",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_PALETTE, .bits = 4,
          .colourMap = std::vector<UINT16>(48, 0x8080), .rows = {{0x12}, {0xf0}}},
         &GUID_WICPixelFormat4bppIndexed, {{0x12}, {0xf0}}},
        {"colour, 8 bits",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_RGB, .samples = 3, .rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
         &GUID_WICPixelFormat24bppBGR, {{3, 2, 1, 6, 5, 4}, {9, 8, 7, 12, 11, 10}}},
        {"colour with associated alpha",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_RGB, .samples = 4, .extraSamples = {EXTRASAMPLE_ASSOCALPHA},
          .rows = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}},
         &GUID_WICPixelFormat32bppPBGRA, {{3, 2, 1, 4, 7, 6, 5, 8}, {11, 10, 9, 12, 15, 14, 13, 16}}},
        {"colour with unassociated alpha",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_RGB, .samples = 4, .extraSamples = {EXTRASAMPLE_UNASSALPHA},
          .rows = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}},
         &GUID_WICPixelFormat32bppBGRA, {{3, 2, 1, 4, 7, 6, 5, 8}, {11, 10, 9, 12, 15, 14, 13, 16}}},
        {"colour, 16 bits",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_RGB, .samples = 3, .bits = 16,
          .rows = {std::vector<BYTE>(12, 9), std::vector<BYTE>(12, 10)}},
         &GUID_WICPixelFormat48bppRGB, {std::vector<BYTE>(12, 9), std::vector<BYTE>(12, 10)}},
        {"CMYK, 8 bits",
         {.width = 2, .height = 2, .photometric = PHOTOMETRIC_SEPARATED, .samples = 4, .rows = {{1, 2, 3, 4, 5, 6, 7, 8}, std::vector<BYTE>(8, 1)}},
         &GUID_WICPixelFormat32bppCMYK, {{1, 2, 3, 4, 5, 6, 7, 8}, std::vector<BYTE>(8, 1)}},
    };
}

// The directory of the layout of that name.
TiffDirectory LayoutNamed(std::string_view name)
{
    for (const Layout& layout : Layouts())
        if (layout.name == name)
            return layout.directory;
    throw std::logic_error("no such layout");
}

} // namespace

TEST_F(Tiff, LayoutsThatWicNamesKeepTheirSamples)
{
    for (const Layout& layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        const Pixels pixels = DecodePixels(WriteTiff({layout.directory}));
        EXPECT_EQ(pixels.format, *layout.format);
        ASSERT_EQ(pixels.height, 2u);
        EXPECT_EQ(Row(pixels, 0), layout.expected[0]);
        EXPECT_EQ(Row(pixels, 1), layout.expected[1]);
    }
}

TEST_F(Tiff, CompressedAndTiledStorageGivesTheSamePixels)
{
    StoredRows rows;
    for (BYTE y = 0; y < 20; ++y) {
        std::vector<BYTE> row;
        for (BYTE x = 0; x < 20; ++x)
            row.insert(row.end(), {BYTE(x * 3 + y), BYTE(x + y * 5), BYTE(x ^ y)});
        rows.push_back(row);
    }
    const TiffDirectory plain{.width = 20, .height = 20, .photometric = PHOTOMETRIC_RGB, .samples = 3, .rows = rows};
    TiffDirectory compressed = plain;
    compressed.compression = COMPRESSION_LZW;
    TiffDirectory tiled = plain;
    tiled.tileSize = 16;
    const Pixels expected = DecodePixels(WriteTiff({plain}));
    EXPECT_EQ(DecodePixels(WriteTiff({compressed})).bytes, expected.bytes);
    EXPECT_EQ(DecodePixels(WriteTiff({tiled})).bytes, expected.bytes);
}

TEST_F(Tiff, OtherLayoutsAreRenderedAsBgra)
{
    // Separate planes of red, green and blue: libtiff's rendering gives 32bppBGR.
    const TiffDirectory planar{.width = 2, .height = 1, .photometric = PHOTOMETRIC_RGB, .samples = 3, .separatePlanes = true,
                               .rows = {{10, 20}, {30, 40}, {50, 60}}};
    const Pixels pixels = DecodePixels(WriteTiff({planar}));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat32bppBGR);
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{50, 30, 10, 255, 60, 40, 20, 255}));
}

TEST_F(Tiff, EveryDirectoryIsAFrameWithItsResolution)
{
    TiffDirectory first = LayoutNamed("black is zero, 16 bits");
    first.resolution = 100.0f; // per centimetre
    const TiffDirectory second = LayoutNamed("colour, 8 bits");
    const Reference<IWICBitmapDecoder> decoder = Decode(WriteTiff({first, second}));
    ASSERT_TRUE(decoder);
    UINT count = 0;
    EXPECT_EQ(decoder->GetFrameCount(&count), S_OK);
    ASSERT_EQ(count, 2u);
    double dpiX = 0.0;
    double dpiY = 0.0;
    EXPECT_EQ(Frame(decoder.get(), 0)->GetResolution(&dpiX, &dpiY), S_OK);
    EXPECT_NEAR(dpiX, 254.0, 0.01);
    EXPECT_NEAR(dpiY, 254.0, 0.01);
    EXPECT_EQ(ReadPixels(Frame(decoder.get(), 1).get()).format, GUID_WICPixelFormat24bppBGR);
}

TEST_F(Tiff, DamagedFilesFail)
{
    const std::vector<BYTE> good = WriteTiff({LayoutNamed("colour, 8 bits")});
    Decode({'I', 'I', 42, 0, 0xff, 0xff, 0xff, 0x0f}, WINCODEC_ERR_BADHEADER);
    std::vector<BYTE> cut = good;
    cut.resize(20); // the directory is written after the pixels, so it is gone
    Decode(cut, WINCODEC_ERR_BADHEADER);
}
