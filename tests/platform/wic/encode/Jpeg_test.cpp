/*
 * Encodes small synthetic bitmaps to JPEG and decodes the bytes again through a separate decoder
 * helper, then compares pixels, sampling factors and header fields. JPEG is lossy, so the pixel
 * tests use flat 16 x 16 blocks and look only at block centres, within a tolerance. Blocks makes
 * the source, Centre finds the matching decoded pixel and ExpectClose compares the two. Decoded
 * rows are packed while source rows have a stride, so the two offsets are worked out differently.
 */
#include "EncodeTest.h"

#include "support/Decoders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace EncodeTesting {
namespace {

using Testing::Decoders::DecodeJpegSamples;
using Testing::Decoders::JpegOutput;
using Testing::Decoders::JpegSamples;

// The largest accepted difference per 8-bit channel. It must stay below the gap between blocks
// that a test needs to tell apart.
constexpr int colourTolerance = 12;

// Blocks of solid colour, 16 x 16 each, so that the JPEG keeps them close.
Pixels Blocks(UINT blocksAcross, UINT blocksDown, REFWICPixelFormatGUID format, UINT bytesPerPixel)
{
    const UINT width = blocksAcross * 16;
    const UINT height = blocksDown * 16;
    // Rounds up to a multiple of 4. Widths are multiples of 16, so the result equals the unpadded
    // row, such as 32 * 3 = 96.
    const UINT stride = (width * bytesPerPixel + 3) / 4 * 4;
    Pixels pixels{width, height, format, stride, std::vector<BYTE>(std::size_t{stride} * height)};
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            // Numbers the blocks row by row; on a grid 3 across, pixel (40, 20) lies in block 1 *
            // 3 + 2 = 5.
            const UINT block = (y / 16) * blocksAcross + x / 16;
            BYTE* pixel = pixels.bytes.data() + std::size_t{y} * stride + std::size_t{x} * bytesPerPixel;
            // Block 0 gets 40, 137, 234 and block 1 gets 111, 208, 49. Among the first six blocks
            // the same channel differs by at least 28, so a misplaced block cannot pass a
            // tolerance of 12.
            for (UINT channel = 0; channel < bytesPerPixel; ++channel)
                pixel[channel] = static_cast<BYTE>((block * 71 + channel * 97 + 40) % 256);
            // Opaque alpha makes the straight and premultiplied forms identical, so dropping it
            // leaves the colours alone. For CMYK this byte is black at full strength.
            if (bytesPerPixel == 4)
                pixel[3] = 255;
        }
    }
    return pixels;
}

// The colour of block (bx, by) in a packed decoded image of the given channel count.
const BYTE* Centre(const JpegSamples& image, UINT bx, UINT by, UINT channels)
{
    // The middle of a block is as far as possible from its neighbours, whose colours may bleed
    // over the edges through chroma upsampling.
    const UINT x = bx * 16 + 8;
    const UINT y = by * 16 + 8;
    return image.samples.data() + (std::size_t{y} * image.width + x) * channels;
}

// Compares only the given number of channels, so a 4-byte source pixel can be checked against a
// 3-byte decoded one without its last byte.
void ExpectClose(const BYTE* actual, const BYTE* expected, UINT channels, const char* what)
{
    for (UINT channel = 0; channel < channels; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], colourTolerance) << what << " channel " << channel;
}

using JpegTest = EncodeTest;

// Each of these sources must end up as 24bppBGR in the file, whether its fourth byte is filler or
// alpha. All twelve blocks are checked, so swapped channels or shifted rows would show.
TEST_F(JpegTest, ColourSourcesDecodeCloseToTheirPixels)
{
    struct Source {
        GUID format;
        UINT bytes;
        const char* name;
    };
    const Source sources[] = {
        {GUID_WICPixelFormat24bppBGR, 3, "24bppBGR"},
        {GUID_WICPixelFormat32bppBGR, 4, "32bppBGR"},
        {GUID_WICPixelFormat32bppBGRA, 4, "32bppBGRA"},
        {GUID_WICPixelFormat32bppPBGRA, 4, "32bppPBGRA"},
    };
    for (const Source& source : sources) {
        const Pixels pixels = Blocks(4, 3, source.format, source.bytes);
        const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
        GUID written{};
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {}}, &written);
        ASSERT_EQ(encoded.hr, S_OK) << source.name;
        EXPECT_EQ(written, GUID_WICPixelFormat24bppBGR) << source.name;
        const std::optional<JpegSamples> jpeg = DecodeJpegSamples(encoded.bytes, JpegOutput::Bgr);
        ASSERT_TRUE(jpeg) << source.name;
        EXPECT_EQ(jpeg->width, 64u);
        EXPECT_EQ(jpeg->height, 48u);
        EXPECT_EQ(jpeg->components, 3);
        for (UINT by = 0; by < 3; ++by) {
            for (UINT bx = 0; bx < 4; ++bx) {
                const BYTE* expected = pixels.bytes.data() + std::size_t{by * 16 + 8} * pixels.stride + std::size_t{bx * 16 + 8} * source.bytes;
                ExpectClose(Centre(*jpeg, bx, by, 3), expected, 3, source.name);
            }
        }
    }
}

TEST_F(JpegTest, GraySourcesStayGray)
{
    const Pixels pixels = Blocks(2, 2, GUID_WICPixelFormat8bppGray, 1);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {}});
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<JpegSamples> jpeg = DecodeJpegSamples(encoded.bytes, JpegOutput::Gray);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->components, 1);
    // Row 24 and column 24 are the centre of block (1, 1), which is block 3 with the value 3 * 71
    // + 40 = 253.
    ExpectClose(Centre(*jpeg, 1, 1, 1), pixels.bytes.data() + std::size_t{24} * pixels.stride + 24, 1, "gray");
}

TEST_F(JpegTest, CmykIsStoredInvertedAsAdobeFilesHaveIt)
{
    const Pixels pixels = Blocks(2, 1, GUID_WICPixelFormat32bppCMYK, 4);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {}});
    ASSERT_EQ(encoded.hr, S_OK);
    const std::optional<JpegSamples> jpeg = DecodeJpegSamples(encoded.bytes, JpegOutput::Cmyk);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->components, 4);
    // The source pixel at (8, 8) is 40, 137, 234, 255, so the file must hold values near 215, 118,
    // 21, 0.
    const BYTE* stored = pixels.bytes.data() + std::size_t{8} * pixels.stride + 8 * 4;
    const BYTE inverted[] = {static_cast<BYTE>(255 - stored[0]), static_cast<BYTE>(255 - stored[1]),
                             static_cast<BYTE>(255 - stored[2]), static_cast<BYTE>(255 - stored[3])};
    ExpectClose(Centre(*jpeg, 0, 0, 4), inverted, 4, "CMYK");
}

TEST_F(JpegTest, QualityChangesTheSizeMonotonically)
{
    // Pattern varies from byte to byte, giving the compressor detail to discard; flat blocks might
    // not grow at every step.
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(96, 64, GUID_WICPixelFormat24bppBGR));
    std::size_t previous = 0;
    for (const float quality : {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {FloatOption(L"ImageQuality", quality)}});
        ASSERT_EQ(encoded.hr, S_OK) << quality;
        ASSERT_TRUE(DecodeJpegSamples(encoded.bytes, JpegOutput::Bgr)) << quality;
        // Growth must be strict from each quality to the next. Starting from 0 makes the first
        // pass ask only for a file that is not empty.
        EXPECT_GT(encoded.bytes.size(), previous) << quality;
        previous = encoded.bytes.size();
    }
    // Leaving the option out must give exactly the bytes of quality 0.9, which also needs encoding
    // to be repeatable.
    const Encoded byDefault = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {}});
    const Encoded atDefault = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {FloatOption(L"ImageQuality", 0.9f)}});
    EXPECT_EQ(byDefault.bytes, atDefault.bytes);
}

// Component 0 is luma and its factors are relative to chroma at 1 x 1: 4:2:0 halves chroma both
// ways (2 x 2), 4:2:2 only across (2 x 1) and 4:4:0 only down (1 x 2). The default has to behave
// as 4:2:0.
TEST_F(JpegTest, SubsamplingChoosesTheLumaSamplingFactors)
{
    struct Case {
        BYTE option;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {WICJpegYCrCbSubsamplingDefault, 2, 2}, {WICJpegYCrCbSubsampling420, 2, 2}, {WICJpegYCrCbSubsampling422, 2, 1},
        {WICJpegYCrCbSubsampling444, 1, 1},     {WICJpegYCrCbSubsampling440, 1, 2},
    };
    const Reference<IWICBitmap> bitmap = MakeBitmap(Blocks(2, 2, GUID_WICPixelFormat24bppBGR, 3));
    for (const Case& c : cases) {
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {ByteOption(L"JpegYCrCbSubsampling", c.option)}});
        ASSERT_EQ(encoded.hr, S_OK);
        const std::optional<JpegSamples> jpeg = DecodeJpegSamples(encoded.bytes, JpegOutput::Bgr);
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(jpeg->horizontalSampling[0], c.horizontal) << int{c.option};
        EXPECT_EQ(jpeg->verticalSampling[0], c.vertical) << int{c.option};
        EXPECT_EQ(jpeg->horizontalSampling[1], 1);
        EXPECT_EQ(jpeg->verticalSampling[2], 1);
    }
}

TEST_F(JpegTest, TheJfifMarkerCarriesTheResolutionUnlessSuppressed)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Blocks(1, 1, GUID_WICPixelFormat24bppBGR, 3));
    EncodeRequest request{GUID_ContainerFormatJpeg, {}};
    request.dpi = 150.0;
    const Encoded withApp0 = Encode(bitmap.get(), request);
    ASSERT_EQ(withApp0.hr, S_OK);
    const std::optional<JpegSamples> jfif = DecodeJpegSamples(withApp0.bytes, JpegOutput::Bgr);
    ASSERT_TRUE(jfif);
    EXPECT_TRUE(jfif->jfif);
    // Unit 1 in the JFIF header means dots per inch, so the densities are the requested dpi
    // unchanged.
    EXPECT_EQ(jfif->densityUnit, 1);
    EXPECT_EQ(jfif->xDensity, 150u);
    EXPECT_EQ(jfif->yDensity, 150u);
    // The request keeps its 150 dpi, so the marker must disappear even though there is a
    // resolution to store.
    request.options = {BoolOption(L"SuppressApp0", true)};
    const Encoded without = Encode(bitmap.get(), request);
    ASSERT_EQ(without.hr, S_OK);
    const std::optional<JpegSamples> bare = DecodeJpegSamples(without.bytes, JpegOutput::Bgr);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->jfif);
    EXPECT_LT(without.bytes.size(), withApp0.bytes.size());
}

TEST_F(JpegTest, BitmapTransformRotatesAndFlipsBeforeCompression)
{
    // Blocks numbered row by row on a 3 x 2 grid; each case says which source block lands where.
    struct Case {
        BYTE transform;
        UINT across;
        UINT down;
        std::vector<UINT> blocks; // source block of each output block, row by row
    };
    // Rotation is clockwise: the rows 0 1 2 and 3 4 5 become 3 0, 4 1 and 5 2. In the combined
    // case the rotation comes first and the flip then mirrors each row, giving 0 3, 1 4 and 2 5;
    // the other order would start with 5 2.
    const Case cases[] = {
        {WICBitmapTransformRotate0, 3, 2, {0, 1, 2, 3, 4, 5}},
        {WICBitmapTransformRotate90, 2, 3, {3, 0, 4, 1, 5, 2}},
        {WICBitmapTransformRotate180, 3, 2, {5, 4, 3, 2, 1, 0}},
        {WICBitmapTransformRotate270, 2, 3, {2, 5, 1, 4, 0, 3}},
        {WICBitmapTransformFlipHorizontal, 3, 2, {2, 1, 0, 5, 4, 3}},
        {WICBitmapTransformFlipVertical, 3, 2, {3, 4, 5, 0, 1, 2}},
        {WICBitmapTransformRotate90 | WICBitmapTransformFlipHorizontal, 2, 3, {0, 3, 1, 4, 2, 5}},
    };
    const Pixels pixels = Blocks(3, 2, GUID_WICPixelFormat24bppBGR, 3);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    for (const Case& c : cases) {
        const Encoded encoded = Encode(bitmap.get(), {GUID_ContainerFormatJpeg, {ByteOption(L"BitmapTransform", c.transform)}});
        ASSERT_EQ(encoded.hr, S_OK) << int{c.transform};
        const std::optional<JpegSamples> jpeg = DecodeJpegSamples(encoded.bytes, JpegOutput::Bgr);
        ASSERT_TRUE(jpeg);
        // Fatal checks, because the block positions below are computed from the expected grid and
        // could fall outside a smaller image.
        ASSERT_EQ(jpeg->width, c.across * 16) << int{c.transform};
        ASSERT_EQ(jpeg->height, c.down * 16) << int{c.transform};
        for (UINT block = 0; block < c.blocks.size(); ++block) {
            const UINT source = c.blocks[block];
            // Turns the block number back into a source pixel: block 5 is grid row 1, column 2, so
            // pixel row 24 and column 40.
            const BYTE* expected = pixels.bytes.data() + std::size_t{source / 3 * 16 + 8} * pixels.stride + std::size_t{source % 3 * 16 + 8} * 3;
            ExpectClose(Centre(*jpeg, block % c.across, block / c.across, 3), expected, 3, "transformed block");
        }
    }
}

} // namespace
} // namespace EncodeTesting
