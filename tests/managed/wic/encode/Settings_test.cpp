#include "EncodeTest.h"

#include <algorithm>
#include <cstdint>

using namespace EncodeTesting;
using Testing::Decoders::DecodeBmp;
using Testing::Decoders::DecodeJpeg;
using Testing::Decoders::DecodePng;
using Testing::Decoders::DecodeTiff;
using TiffCompression = BitmapEncodingOptions::TiffCompressionOptions;

namespace {

// Rows of pseudo-random detail over a gradient: every quality step changes what JPEG keeps.
void Detailed(std::uint8_t* pixels, std::uint32_t stride, std::uint32_t width, std::uint32_t height)
{
    std::uint32_t state = 12345;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width * 3; ++x) {
            state = state * 1664525u + 1013904223u;
            pixels[std::size_t{y} * stride + x] = static_cast<std::uint8_t>((x + y) / 2 + (state >> 27));
        }
    }
}

} // namespace

TEST_F(EncodeTest, TheThreeJpegTypesWriteIdenticalBytes)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 61, 37);
    for (const float quality : {0.3f, 0.9f}) {
        const auto withQuality = [quality](BitmapEncodingOptions& o) { o.set_ImageQuality(quality); };
        const Bytes jpeg = Encode(bitmap, Container::JPEG, withQuality);
        EXPECT_EQ(Encode(bitmap, Container::LowQualityJPEG, withQuality), jpeg);
        EXPECT_EQ(Encode(bitmap, Container::HighQualityJPEG, withQuality), jpeg);
    }
    EXPECT_EQ(Encode(bitmap, Container::LowQualityJPEG), Encode(bitmap, Container::HighQualityJPEG));
}

TEST_F(EncodeTest, TheCacheOptionChangesNothing)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 61, 37);
    for (const Container container : Containers) {
        SCOPED_TRACE(Name(container));
        const Bytes noCaching = Encode(bitmap, container);
        for (const auto cache :
             {BitmapEncodingOptions::CacheOptions::InMemory, BitmapEncodingOptions::CacheOptions::TempFile}) {
            EXPECT_EQ(Encode(bitmap, container, [cache](BitmapEncodingOptions& o) { o.set_CacheOption(cache); }),
                      noCaching);
        }
    }
}

TEST_F(EncodeTest, PngInterlacingReachesTheFileAndKeepsThePixels)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 61, 37);
    struct Case {
        std::optional<bool> interlace;
        int interlaceMethod;
    };
    for (const Case& c : {Case{std::nullopt, 0}, Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.interlace.has_value() ? (*c.interlace ? "on" : "off") : "unset");
        const auto png = DecodePng(
            Encode(bitmap, Container::PNG, [&](BitmapEncodingOptions& o) { o.set_PngInterlace(c.interlace); }));
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->interlaceMethod, c.interlaceMethod);
        EXPECT_EQ(CompareWithPattern(png->image, Key::Format24bppBGR).largest, 0);
    }
}

TEST_F(EncodeTest, EachTiffCompressionReachesTheFileAndKeepsThePixels)
{
    // The values of the TIFF Compression and Predictor tags.
    constexpr int NoCompression = 1, ModifiedHuffman = 2, Group3Fax = 3, Group4Fax = 4, Lzw = 5, Deflate = 8;
    constexpr int PackBits = 32773, AdobeDeflate = 32946, HorizontalDifferencing = 2;
    const auto colour = PatternBitmap(Key::Format24bppBGR, 61, 37);
    // The fax compressions are for bilevel images: black and white squares.
    const auto bilevel = FilledBitmap(Key::FormatBlackWhite, 61, 37, [](std::uint8_t* pixels, std::uint32_t stride) {
        for (std::uint32_t y = 0; y < 37; ++y)
            for (std::uint32_t x = 0; x < 61; ++x)
                if (((x / 4) + (y / 4)) % 2 == 0)
                    pixels[std::size_t{y} * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    });
    struct Case {
        TiffCompression compression;
        bool bilevelSource;
        std::vector<int> compressionTags; // the tag values that are right for it
        int predictor;
    };
    const Case cases[] = {
        {TiffCompression::None, false, {NoCompression}, 1},
        {TiffCompression::LZW, false, {Lzw}, 1},
        {TiffCompression::ZIP, false, {Deflate, AdobeDeflate}, 1},
        {TiffCompression::LZWHDifferencing, false, {Lzw}, HorizontalDifferencing},
        {TiffCompression::CCITT3, true, {Group3Fax}, 1},
        {TiffCompression::CCITT4, true, {Group4Fax}, 1},
        // Run-length coding: the fax scheme's or PackBits.
        {TiffCompression::RLE, true, {ModifiedHuffman, PackBits}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.compression));
        const auto tiff = DecodeTiff(Encode(c.bilevelSource ? bilevel : colour, Container::TIFF,
                                            [&](BitmapEncodingOptions& o) { o.set_TiffCompression(c.compression); }));
        ASSERT_TRUE(tiff.has_value());
        EXPECT_NE(std::find(c.compressionTags.begin(), c.compressionTags.end(), tiff->compression),
                  c.compressionTags.end())
            << "compression tag " << tiff->compression;
        EXPECT_EQ(tiff->predictor, c.predictor);
        if (c.bilevelSource) {
            EXPECT_EQ(tiff->bitsPerSample, 1);
            for (std::uint32_t y = 0; y < 37; ++y)
                for (std::uint32_t x = 0; x < 61; ++x)
                    ASSERT_EQ(tiff->image.At(x, y)[0], ((x / 4) + (y / 4)) % 2 == 0 ? 255 : 0) << x << "," << y;
        } else {
            EXPECT_EQ(CompareWithPattern(tiff->image, Key::Format24bppBGR).largest, 0);
        }
    }
}

TEST_F(EncodeTest, AHigherJpegQualityGivesALargerFile)
{
    const auto bitmap = FilledBitmap(Key::Format24bppBGR, 96, 64, [](std::uint8_t* pixels, std::uint32_t stride) {
        Detailed(pixels, stride, 96, 64);
    });
    std::size_t previous = 0;
    for (const float quality : {0.05f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(quality);
        const Bytes jpeg =
            Encode(bitmap, Container::JPEG, [quality](BitmapEncodingOptions& o) { o.set_ImageQuality(quality); });
        ASSERT_TRUE(DecodeJpeg(jpeg).has_value());
        EXPECT_GT(jpeg.size(), previous);
        previous = jpeg.size();
    }
}

TEST_F(EncodeTest, AJpegRotationTurnsTheImage)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 61, 37);
    const auto jpeg = DecodeJpeg(Encode(bitmap, Container::JPEG, [](BitmapEncodingOptions& o) {
        o.set_Transform(BitmapEncodingOptions::TransformOptions::Rotate90);
    }));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->image.width, 37u);
    EXPECT_EQ(jpeg->image.height, 61u);
}

TEST_F(EncodeTest, TheBmpVersion5HeaderOptionKeepsAlpha)
{
    // 32bppBGRA: blue, green, red, alpha; alpha falls across the rows.
    const auto bitmap = FilledBitmap(Key::Format32bppBGRA, 8, 4, [](std::uint8_t* pixels, std::uint32_t stride) {
        for (std::uint32_t y = 0; y < 4; ++y)
            for (std::uint32_t x = 0; x < 8; ++x) {
                std::uint8_t* p = pixels + std::size_t{y} * stride + x * 4;
                p[0] = 10, p[1] = 20, p[2] = 30, p[3] = static_cast<std::uint8_t>(255 - y * 60);
            }
    });
    const auto withHeader = DecodeBmp(
        Encode(bitmap, Container::BMP, [](BitmapEncodingOptions& o) { o.set_BmpEnableV5Header32bppBGRA(true); }));
    ASSERT_TRUE(withHeader.has_value());
    EXPECT_EQ(withHeader->headerSize, 124u);
    EXPECT_EQ(withHeader->masks[3], 0xFF000000u);
    EXPECT_EQ(withHeader->image.At(3, 2), (std::array<std::uint8_t, 4>{30, 20, 10, 135}));

    const auto without = DecodeBmp(Encode(bitmap, Container::BMP));
    ASSERT_TRUE(without.has_value());
    EXPECT_EQ(without->headerSize, 40u);
    EXPECT_EQ(without->image.At(3, 2)[3], 255);
}
