#include "EncodeTest.h"

#include "support/Decoders.h"

#include <gtest/gtest.h>

namespace EncodeTesting {
namespace {

using Testing::Decoders::BmpFile;
using Testing::Decoders::DecodeBmp;

constexpr UINT biRgb = 0;
constexpr UINT biBitfields = 3;

std::vector<WICColor> GrayRamp(UINT count)
{
    std::vector<WICColor> palette;
    for (UINT index = 0; index < count; ++index) {
        const UINT level = index * 255 / std::max(count - 1, 1u);
        palette.push_back(0xFF000000u | level << 16 | (255 - level) << 8 | (level / 2));
    }
    return palette;
}

// Row y of the pattern, without the stride's padding.
std::vector<BYTE> Row(const Pixels& pixels, UINT y, std::size_t bytes)
{
    const auto start = pixels.bytes.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * pixels.stride);
    return std::vector<BYTE>(start, start + static_cast<std::ptrdiff_t>(bytes));
}

struct BmpCase {
    const GUID& format;
    const char* name;
    UINT bitCount;
    UINT compression;
    UINT paletteSize;
};

const BmpCase bmpCases[] = {
    {GUID_WICPixelFormat1bppIndexed, "1bppIndexed", 1, biRgb, 2},
    {GUID_WICPixelFormat4bppIndexed, "4bppIndexed", 4, biRgb, 16},
    {GUID_WICPixelFormat8bppIndexed, "8bppIndexed", 8, biRgb, 256},
    {GUID_WICPixelFormat16bppBGR555, "16bppBGR555", 16, biRgb, 0},
    {GUID_WICPixelFormat16bppBGR565, "16bppBGR565", 16, biBitfields, 0},
    {GUID_WICPixelFormat24bppBGR, "24bppBGR", 24, biRgb, 0},
    {GUID_WICPixelFormat32bppBGR, "32bppBGR", 32, biRgb, 0},
};

using BmpTest = EncodeTest;

TEST_F(BmpTest, EachFormatIsWrittenBottomUpWithItsPixelsAndPalette)
{
    for (const BmpCase& c : bmpCases) {
        const Pixels pixels = Pattern(13, 5, c.format);
        const std::vector<WICColor> palette = GrayRamp(c.paletteSize);
        const Reference<IWICBitmap> bitmap = c.paletteSize != 0 ? MakeBitmap(pixels, palette) : MakeBitmap(pixels);
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {}});
        ASSERT_EQ(encoded.hr, S_OK) << c.name;
        const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
        ASSERT_TRUE(bmp) << c.name;
        EXPECT_EQ(bmp->headerSize, 40u) << c.name;
        EXPECT_EQ(bmp->width, 13);
        EXPECT_EQ(bmp->height, 5);
        EXPECT_EQ(bmp->bitCount, c.bitCount) << c.name;
        EXPECT_EQ(bmp->compression, c.compression) << c.name;
        EXPECT_EQ(bmp->coloursUsed, c.paletteSize) << c.name;
        for (UINT index = 0; index < c.paletteSize; ++index)
            EXPECT_EQ(bmp->palette[index], palette[index] & 0x00FFFFFFu) << c.name << " entry " << index;
        const std::size_t rowBytes = (13 * c.bitCount + 7) / 8;
        for (UINT y = 0; y < 5; ++y)
            EXPECT_EQ(bmp->rows[y], Row(pixels, y, rowBytes)) << c.name << " row " << y;
    }
}

// The sample at pixel x of a row of bitsPerSample-bit samples, most significant bits first.
UINT SampleAt(const Pixels& pixels, UINT x, UINT y, UINT bitsPerSample)
{
    const std::size_t bit = std::size_t{x} * bitsPerSample;
    const BYTE byte = pixels.bytes[std::size_t{y} * pixels.stride + bit / 8];
    return (byte >> (8 - bitsPerSample - bit % 8)) & ((1u << bitsPerSample) - 1);
}

TEST_F(BmpTest, GrayIsWrittenAsPalettizedRowsWithTheGrayRampAndComesBackExact)
{
    constexpr UINT width = 13;
    constexpr UINT height = 5;
    const struct {
        const GUID& format;
        const char* name;
        UINT sampleBits;
        const GUID& written;
        UINT bitCount;
    } cases[] = {
        {GUID_WICPixelFormatBlackWhite, "BlackWhite", 1, GUID_WICPixelFormatBlackWhite, 1},
        {GUID_WICPixelFormat2bppGray, "2bppGray", 2, GUID_WICPixelFormat4bppGray, 4},
        {GUID_WICPixelFormat4bppGray, "4bppGray", 4, GUID_WICPixelFormat4bppGray, 4},
        {GUID_WICPixelFormat8bppGray, "8bppGray", 8, GUID_WICPixelFormat8bppGray, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels pixels = Pattern(width, height, c.format);
        GUID written{};
        const Encoded encoded = Encode(MakeBitmap(pixels).get(), {GUID_ContainerFormatBmp, {}}, &written);
        ASSERT_EQ(encoded.hr, S_OK);
        EXPECT_EQ(written, c.written);
        const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->bitCount, c.bitCount);
        // Headers, a full colour table and rows of bitCount bits padded to four bytes.
        const std::size_t row = (width * c.bitCount + 31) / 32 * 4;
        const std::size_t size = 14 + 40 + (std::size_t{1} << c.bitCount) * 4 + row * height;
        EXPECT_EQ(encoded.bytes.size(), size);
        EXPECT_EQ(bmp->fileSize, size);
        const UINT largest = (1u << c.sampleBits) - 1;
        for (UINT y = 0; y < height; ++y)
            for (UINT x = 0; x < width; ++x) {
                const auto level = static_cast<std::uint8_t>(SampleAt(pixels, x, y, c.sampleBits) * 255 / largest);
                ASSERT_EQ(bmp->image.At(x, y), (std::array<std::uint8_t, 4>{level, level, level, 255})) << x << "," << y;
            }
    }
}

// At a byte a pixel a large gray image fits twice its pixel bytes plus 64 KiB, where 24-bit colour
// (three bytes a pixel) would not.
TEST_F(BmpTest, ALargeGrayImageTakesAByteAPixel)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(300, 300, GUID_WICPixelFormat8bppGray));
    EncodeRequest request{GUID_ContainerFormatBmp, {}};
    request.bufferSize = 2 * 300 * 300 + 65536;
    const Encoded encoded = Encode(bitmap.get(), request);
    ASSERT_EQ(encoded.hr, S_OK);
    EXPECT_EQ(encoded.bytes.size(), 14u + 40u + 1024u + 300u * 300u);
}

TEST_F(BmpTest, TheMasksOf565FollowTheHeader)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(2, 2, GUID_WICPixelFormat16bppBGR565));
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {}});
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->masks[0], 0xF800u);
    EXPECT_EQ(bmp->masks[1], 0x07E0u);
    EXPECT_EQ(bmp->masks[2], 0x001Fu);
    EXPECT_EQ(bmp->pixelOffset, 14u + 40u + 12u);
}

TEST_F(BmpTest, PremultipliedSourcesAreWrittenAs32bppBGRWithTheUnusedByteCleared)
{
    const Pixels pixels = Pattern(3, 2, GUID_WICPixelFormat32bppPBGRA);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    GUID written{};
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {}}, &written);
    ASSERT_EQ(encoded.hr, S_OK);
    EXPECT_EQ(written, GUID_WICPixelFormat32bppBGR);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitCount, 32u);
    for (UINT y = 0; y < 2; ++y) {
        std::vector<BYTE> expected = Row(pixels, y, 12);
        for (std::size_t x = 3; x < expected.size(); x += 4)
            expected[x] = 0;
        EXPECT_EQ(bmp->rows[y], expected) << y;
    }
}

TEST_F(BmpTest, TheV5OptionWrites32bppBGRAWithAlpha)
{
    const Pixels pixels = Pattern(5, 3, GUID_WICPixelFormat32bppBGRA);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {BoolOption(L"EnableV5Header32bppBGRA", true)}});
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->headerSize, 124u);
    EXPECT_EQ(bmp->compression, biBitfields);
    EXPECT_EQ(bmp->masks, (std::array<std::uint32_t, 4>{0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}));
    EXPECT_EQ(bmp->colourSpace, 0x73524742u); // 'sRGB'
    EXPECT_EQ(bmp->pixelOffset, 14u + 124u);
    for (UINT y = 0; y < 3; ++y)
        EXPECT_EQ(bmp->rows[y], Row(pixels, y, 20)) << y;
}

TEST_F(BmpTest, TheV5HeaderStoresStraightAlphaForPremultipliedSources)
{
    Pixels pixels{1, 1, GUID_WICPixelFormat32bppPBGRA, 4, {50, 100, 25, 128}};
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {BoolOption(L"EnableV5Header32bppBGRA", true)}});
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->rows[0], (std::vector<BYTE>{100, 199, 50, 128}));
}

TEST_F(BmpTest, OtherFormatsAreConvertedToTheNearest)
{
    Pixels pixels{2, 1, GUID_WICPixelFormat24bppRGB, 8, {1, 2, 3, 4, 5, 6, 0, 0}};
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    GUID written{};
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {}}, &written);
    ASSERT_EQ(encoded.hr, S_OK);
    EXPECT_EQ(written, GUID_WICPixelFormat24bppBGR);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->rows[0], (std::vector<BYTE>{3, 2, 1, 6, 5, 4}));
}

TEST_F(BmpTest, TheResolutionIsWrittenInPixelsPerMetre)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(1, 1, GUID_WICPixelFormat24bppBGR));
    for (const auto& [dpi, perMetre] : {std::pair{96.0, 3780}, std::pair{300.0, 11811}, std::pair{72.0, 2835}}) {
        EncodeRequest request{GUID_ContainerFormatBmp, {}};
        request.dpi = dpi;
        const Encoded encoded = Encode(bitmap.get(), request);
        ASSERT_EQ(encoded.hr, S_OK);
        const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->pixelsPerMetreX, perMetre) << dpi;
        EXPECT_EQ(bmp->pixelsPerMetreY, perMetre) << dpi;
    }
}

TEST_F(BmpTest, AOnePixelImageIsAWholeFile)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(1, 1, GUID_WICPixelFormat24bppBGR));
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatBmp, {}});
    ASSERT_EQ(encoded.hr, S_OK);
    EXPECT_EQ(encoded.bytes.size(), 14u + 40u + 4u);
    const std::optional<BmpFile> bmp = DecodeBmp(encoded.bytes);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->fileSize, encoded.bytes.size());
    EXPECT_EQ(bmp->imageSize, 4u);
}

} // namespace
} // namespace EncodeTesting
