#include "EncodeTest.h"

#include "support/Decoders.h"

#include <standin/Diagnostics.h>
#include <standin/Faults.h>

#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace EncodeTesting {
namespace {

using Testing::Decoders::DecodePngSamples;
using Testing::Decoders::PngSamples;

// How a source row of the format looks in the PNG: samples reordered to R, G, B(, A), a filler
// byte dropped and 16-bit samples made big-endian.
struct PngCase {
    GUID format;
    const char* name;
    int colourType;
    int bitDepth;
    UINT sampleBytes;   // bytes of one sample (1 for sub-byte formats)
    UINT storedSamples; // samples per pixel in memory
    std::vector<UINT> order; // the stored sample for each PNG sample
};

const PngCase pngCases[] = {
    {GUID_WICPixelFormat1bppIndexed, "1bppIndexed", PNG_COLOR_TYPE_PALETTE, 1, 1, 0, {}},
    {GUID_WICPixelFormat2bppIndexed, "2bppIndexed", PNG_COLOR_TYPE_PALETTE, 2, 1, 0, {}},
    {GUID_WICPixelFormat4bppIndexed, "4bppIndexed", PNG_COLOR_TYPE_PALETTE, 4, 1, 0, {}},
    {GUID_WICPixelFormat8bppIndexed, "8bppIndexed", PNG_COLOR_TYPE_PALETTE, 8, 1, 1, {0}},
    {GUID_WICPixelFormatBlackWhite, "BlackWhite", PNG_COLOR_TYPE_GRAY, 1, 1, 0, {}},
    {GUID_WICPixelFormat2bppGray, "2bppGray", PNG_COLOR_TYPE_GRAY, 2, 1, 0, {}},
    {GUID_WICPixelFormat4bppGray, "4bppGray", PNG_COLOR_TYPE_GRAY, 4, 1, 0, {}},
    {GUID_WICPixelFormat8bppGray, "8bppGray", PNG_COLOR_TYPE_GRAY, 8, 1, 1, {0}},
    {GUID_WICPixelFormat16bppGray, "16bppGray", PNG_COLOR_TYPE_GRAY, 16, 2, 1, {0}},
    {GUID_WICPixelFormat24bppBGR, "24bppBGR", PNG_COLOR_TYPE_RGB, 8, 1, 3, {2, 1, 0}},
    {GUID_WICPixelFormat24bppRGB, "24bppRGB", PNG_COLOR_TYPE_RGB, 8, 1, 3, {0, 1, 2}},
    {GUID_WICPixelFormat32bppBGR, "32bppBGR", PNG_COLOR_TYPE_RGB, 8, 1, 4, {2, 1, 0}},
    {GUID_WICPixelFormat32bppRGB, "32bppRGB", PNG_COLOR_TYPE_RGB, 8, 1, 4, {0, 1, 2}},
    {GUID_WICPixelFormat32bppBGRA, "32bppBGRA", PNG_COLOR_TYPE_RGB_ALPHA, 8, 1, 4, {2, 1, 0, 3}},
    {GUID_WICPixelFormat32bppRGBA, "32bppRGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, 1, 4, {0, 1, 2, 3}},
    {GUID_WICPixelFormat48bppRGB, "48bppRGB", PNG_COLOR_TYPE_RGB, 16, 2, 3, {0, 1, 2}},
    {GUID_WICPixelFormat48bppBGR, "48bppBGR", PNG_COLOR_TYPE_RGB, 16, 2, 3, {2, 1, 0}},
    {GUID_WICPixelFormat64bppRGBA, "64bppRGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, 2, 4, {0, 1, 2, 3}},
    {GUID_WICPixelFormat64bppBGRA, "64bppBGRA", PNG_COLOR_TYPE_RGB_ALPHA, 16, 2, 4, {2, 1, 0, 3}},
};

// The case of the format.
const PngCase& CaseOf(const GUID& format)
{
    for (const PngCase& c : pngCases)
        if (c.format == format)
            return c;
    throw std::logic_error("no such case");
}

// Sub-byte rows are kept whole bytes wide (the width is a multiple of 8 for them).
std::vector<BYTE> ExpectedRow(const Pixels& pixels, UINT y, const PngCase& c)
{
    const BYTE* row = pixels.bytes.data() + std::size_t{y} * pixels.stride;
    if (c.storedSamples == 0)
        return std::vector<BYTE>(row, row + pixels.width * c.bitDepth / 8);
    std::vector<BYTE> expected;
    const UINT pixelBytes = c.sampleBytes * c.storedSamples;
    for (UINT x = 0; x < pixels.width; ++x) {
        for (const UINT sample : c.order) {
            const BYTE* at = row + x * pixelBytes + sample * c.sampleBytes;
            for (UINT byte = c.sampleBytes; byte-- > 0;)
                expected.push_back(at[byte]);
        }
    }
    return expected;
}

std::vector<WICColor> Palette(UINT count)
{
    std::vector<WICColor> palette;
    for (UINT index = 0; index < count; ++index)
        palette.push_back((index % 3 == 0 ? 0x80000000u : 0xFF000000u) | index * 0x010203u);
    return palette;
}

using PngTest = EncodeTest;

TEST_F(PngTest, EachFormatDecodesToItsOwnSamples)
{
    for (const PngCase& c : pngCases) {
        const Pixels pixels = Pattern(16, 6, c.format);
        const bool indexed = c.colourType == PNG_COLOR_TYPE_PALETTE;
        const std::vector<WICColor> palette = Palette(1u << c.bitDepth);
        const Reference<IWICBitmap> bitmap = indexed ? MakeBitmap(pixels, palette) : MakeBitmap(pixels);
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatPng, {}});
        ASSERT_EQ(encoded.hr, S_OK) << c.name;
        const std::optional<PngSamples> png = DecodePngSamples(encoded.bytes);
        ASSERT_TRUE(png) << c.name;
        EXPECT_EQ(png->width, 16u);
        EXPECT_EQ(png->height, 6u);
        EXPECT_EQ(png->colourType, c.colourType) << c.name;
        EXPECT_EQ(png->bitDepth, c.bitDepth) << c.name;
        EXPECT_EQ(png->interlaceMethod, PNG_INTERLACE_NONE);
        if (indexed) {
            EXPECT_EQ(png->palette, palette) << c.name;
        }
        for (UINT y = 0; y < 6; ++y)
            EXPECT_EQ(png->rows[y], ExpectedRow(pixels, y, c)) << c.name << " row " << y;
    }
}

TEST_F(PngTest, PremultipliedPixelsAreStoredStraight)
{
    Pixels pixels{3, 1, GUID_WICPixelFormat32bppPBGRA, 12, {50, 100, 25, 128, 0, 0, 0, 0, 10, 20, 30, 255}};
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    GUID written{};
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatPng, {}}, &written);
    ASSERT_EQ(encoded.hr, S_OK);
    EXPECT_EQ(written, GUID_WICPixelFormat32bppBGRA);
    const std::optional<PngSamples> png = DecodePngSamples(encoded.bytes);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->rows[0], (std::vector<BYTE>{50, 199, 100, 128, 0, 0, 0, 0, 30, 20, 10, 255}));
}

TEST_F(PngTest, InterlacingReachesTheHeaderAndKeepsThePixels)
{
    const Pixels pixels = Pattern(11, 9, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Encoded plain = Encode(bitmap.get(), {GUID_ContainerFormatPng, {BoolOption(L"InterlaceOption", false)}});
    const Encoded interlaced = Encode(bitmap.get(), {GUID_ContainerFormatPng, {BoolOption(L"InterlaceOption", true)}});
    ASSERT_EQ(plain.hr, S_OK);
    ASSERT_EQ(interlaced.hr, S_OK);
    const std::optional<PngSamples> first = DecodePngSamples(plain.bytes);
    const std::optional<PngSamples> second = DecodePngSamples(interlaced.bytes);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->interlaceMethod, PNG_INTERLACE_NONE);
    EXPECT_EQ(second->interlaceMethod, PNG_INTERLACE_ADAM7);
    EXPECT_EQ(first->rows, second->rows);
    EXPECT_EQ(second->rows[8], ExpectedRow(pixels, 8, CaseOf(GUID_WICPixelFormat24bppBGR)));
}

TEST_F(PngTest, EveryFilterKeepsThePixelsAndTheChoiceReachesTheFile)
{
    const Pixels pixels = Pattern(40, 20, GUID_WICPixelFormat32bppBGRA);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    std::vector<std::vector<BYTE>> files;
    for (BYTE filter = WICPngFilterUnspecified; filter <= WICPngFilterAdaptive; ++filter) {
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatPng, {ByteOption(L"FilterOption", filter)}});
        ASSERT_EQ(encoded.hr, S_OK) << int{filter};
        const std::optional<PngSamples> png = DecodePngSamples(encoded.bytes);
        ASSERT_TRUE(png) << int{filter};
        for (UINT y = 0; y < 20; ++y)
            ASSERT_EQ(png->rows[y], ExpectedRow(pixels, y, CaseOf(GUID_WICPixelFormat32bppBGRA))) << int{filter} << " row " << y;
        files.push_back(encoded.bytes);
    }
    // None, Sub, Up, Average and Paeth each give other bytes.
    for (std::size_t a = WICPngFilterNone; a <= WICPngFilterPaeth; ++a) {
        for (std::size_t b = a + 1; b <= WICPngFilterPaeth; ++b)
            EXPECT_NE(files[a], files[b]) << a << " and " << b;
    }
}

TEST_F(PngTest, TheResolutionIsWrittenInPhys)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(2, 2, GUID_WICPixelFormat24bppBGR));
    EncodeRequest request{GUID_ContainerFormatPng, {}};
    request.dpi = 300.0;
    const Encoded encoded = Encode(bitmap.get(), request);
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<PngSamples> png = DecodePngSamples(encoded.bytes);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->hasResolution);
    EXPECT_EQ(png->pixelsPerMetreX, 11811u);
    EXPECT_EQ(png->pixelsPerMetreY, 11811u);
}

TEST_F(PngTest, AFewColoursBecomeAnExactPalette)
{
    const BYTE bgra[][4] = {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {0, 0, 0, 0}};
    Pixels pixels{4, 4, GUID_WICPixelFormat32bppBGRA, 16, std::vector<BYTE>(64)};
    for (std::size_t pixel = 0; pixel < 16; ++pixel)
        std::copy_n(bgra[(pixel * 7) % 4], 4, pixels.bytes.begin() + static_cast<std::ptrdiff_t>(pixel * 4));
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    EncodeRequest request{GUID_ContainerFormatPng, {}};
    request.format = &GUID_WICPixelFormat4bppIndexed;
    const Encoded encoded = Encode(bitmap.get(), request);
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<PngSamples> png = DecodePngSamples(encoded.bytes);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->colourType, PNG_COLOR_TYPE_PALETTE);
    for (std::size_t pixel = 0; pixel < 16; ++pixel) {
        const BYTE packed = png->rows[pixel / 4][pixel % 4 / 2];
        const UINT index = pixel % 2 == 0 ? packed >> 4 : packed & 0xF;
        ASSERT_LT(index, png->palette.size());
        const BYTE* expected = bgra[(pixel * 7) % 4];
        const WICColor colour = WICColor{expected[3]} << 24 | WICColor{expected[2]} << 16 | WICColor{expected[1]} << 8 | expected[0];
        EXPECT_EQ(png->palette[index], colour) << pixel;
    }
}

TEST_F(PngTest, PixelsLeftInTheFramesOwnFormatAreReadFromTheBitmapsMemory)
{
    // 2048 x 64 BGRA encoded without conversion, while the bitmap's CopyPixels would fail: the
    // encoder reads the pixels through a lock, and its output equals the one from WritePixels.
    const Pixels pixels = Pattern(2048, 64, GUID_WICPixelFormat32bppBGRA);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    StandIn::Diagnostics::FailNext("IWICBitmap::CopyPixels", E_FAIL);
    const Encoded fromSource = Encode(bitmap.get(), {GUID_ContainerFormatPng, {}});
    EXPECT_EQ(StandIn::TakeFault("IWICBitmap::CopyPixels"), E_FAIL) << "the pixels were copied out";
    ASSERT_EQ(fromSource.hr, S_OK);
    std::vector<BYTE> buffer(1 << 22);
    const Reference<IWICStream> stream = MemoryStream(buffer);
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatPng, stream.get());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    ASSERT_EQ(frame->SetSize(2048, 64), S_OK);
    GUID format = GUID_WICPixelFormat32bppBGRA;
    ASSERT_EQ(frame->SetPixelFormat(&format), S_OK);
    std::vector<BYTE> copy = pixels.bytes;
    ASSERT_EQ(frame->WritePixels(64, pixels.stride, static_cast<UINT>(copy.size()), copy.data()), S_OK);
    ASSERT_EQ(frame->Commit(), S_OK);
    ASSERT_EQ(encoder->Commit(), S_OK);
    buffer.resize(Position(stream.get()));
    EXPECT_EQ(fromSource.bytes, buffer);
}

} // namespace
} // namespace EncodeTesting
