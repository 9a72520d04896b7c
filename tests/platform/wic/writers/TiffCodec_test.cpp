#include "CodecWrites.h"
#include "MemorySink.h"
#include "TestImage.h"

#include "support/Decoders.h"

#include <tiff.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace StandIn::Wic::Testing {
namespace {

using ::Testing::Decoders::DecodeTiffSamples;
using ::Testing::Decoders::TiffDirectorySamples;

// The first directory libtiff reads from the written bytes.
std::optional<TiffDirectorySamples> FirstDirectory(const Written& written)
{
    std::optional<std::vector<TiffDirectorySamples>> directories = DecodeTiffSamples(written.bytes);
    if (!directories)
        return std::nullopt;
    return directories->front();
}

Written Encode(std::span<const TestImage> images, std::span<const OptionValues> options)
{
    return Write(*MakeTiffCodec(), images, options);
}

Written Encode(const TestImage& image, const OptionValues& options)
{
    return Encode({&image, 1}, {&options, 1});
}

OptionValues Compression(WICTiffCompressionOption method)
{
    return OptionsWith(*MakeTiffCodec(), {{L"TiffCompressionMethod", method}});
}

OptionValues Zip(float quality)
{
    return OptionsWith(*MakeTiffCodec(),
                       {{L"TiffCompressionMethod", WICTiffCompressionZIP}, {L"CompressionQuality", quality}});
}

// A pattern with a full palette for formats of up to 8 bits per pixel (the rest ignore it).
TestImage Indexed(REFWICPixelFormatGUID format, UINT bitsPerPixel, UINT width, UINT height)
{
    constexpr UINT LargestIndex = 8;
    TestImage image = TestImage::Pattern(format, bitsPerPixel, width, height);
    for (std::size_t index = 0; bitsPerPixel <= LargestIndex && index < (std::size_t{1} << bitsPerPixel); ++index)
        image.palette.push_back(0xFF000000u | static_cast<WICColor>(index * 0x010305));
    return image;
}

// The source row as TIFF stores it: red before blue for formats that keep blue first.
std::vector<std::uint8_t> ExpectedRow(const TestImage& image, UINT y, bool swapRedAndBlue)
{
    std::vector<std::uint8_t> row(image.Row(y), image.Row(y) + image.RowBytes());
    const std::size_t pixelBytes = image.bitsPerPixel / 8;
    for (std::size_t x = 0; swapRedAndBlue && x < image.width; ++x)
        std::swap(row[x * pixelBytes], row[x * pixelBytes + 2]);
    return row;
}

// Compares the bits pixels occupy; the padding of a row's last byte carries nothing.
::testing::AssertionResult SameRow(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected,
                                   std::size_t bits)
{
    if (actual.size() < (bits + 7) / 8)
        return ::testing::AssertionFailure() << "row of " << actual.size() << " bytes";
    for (std::size_t bit = 0; bit < bits; ++bit) {
        const int mask = 0x80 >> (bit % 8);
        if ((actual[bit / 8] & mask) != (expected[bit / 8] & mask))
            return ::testing::AssertionFailure() << "bit " << bit << " differs";
    }
    return ::testing::AssertionSuccess();
}

void ExpectPixels(const TiffDirectorySamples& tiff, const TestImage& image, bool swapRedAndBlue)
{
    EXPECT_EQ(tiff.width, image.width);
    ASSERT_EQ(tiff.height, image.height);
    for (UINT y = 0; y < image.height; ++y)
        ASSERT_TRUE(SameRow(tiff.rows[y], ExpectedRow(image, y, swapRedAndBlue),
                            static_cast<std::size_t>(image.width) * image.bitsPerPixel))
            << "row " << y;
}

TEST(TiffCodec, PublishesCompressionQualityAndMethod)
{
    const auto codec = MakeTiffCodec();
    EXPECT_EQ(codec->ContainerFormat(), GUID_ContainerFormatTiff);
    EXPECT_TRUE(codec->SupportsMultipleFrames());
    const auto options = codec->FrameOptions();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_STREQ(options[0].name, L"CompressionQuality");
    EXPECT_EQ(options[0].type, VT_R4);
    EXPECT_EQ(options[0].defaultValue, 0.0);
    EXPECT_EQ(options[0].minimum, 0.0);
    EXPECT_EQ(options[0].maximum, 1.0);
    EXPECT_STREQ(options[1].name, L"TiffCompressionMethod");
    EXPECT_EQ(options[1].type, VT_UI1);
    EXPECT_EQ(options[1].defaultValue, WICTiffCompressionDontCare);
    EXPECT_EQ(options[1].minimum, WICTiffCompressionDontCare);
    EXPECT_EQ(options[1].maximum, WICTiffCompressionLZWHDifferencing);
}

TEST(TiffCodec, AnswersTheNearestFormatItWrites)
{
    const NearestCase cases[] = {
        {"BlackWhite", GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormatBlackWhite},
        {"4bppIndexed", GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat4bppIndexed},
        {"8bppGray", GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat8bppGray},
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppPBGRA},
        {"64bppRGBA", GUID_WICPixelFormat64bppRGBA, GUID_WICPixelFormat64bppRGBA},
        {"32bppCMYK", GUID_WICPixelFormat32bppCMYK, GUID_WICPixelFormat32bppCMYK},
        {"32bppBGR", GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR},
        {"16bppBGR565", GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat24bppBGR},
        {"64bppPBGRA", GUID_WICPixelFormat64bppPBGRA, GUID_WICPixelFormat64bppPRGBA},
        {"16bppGrayHalf", GUID_WICPixelFormat16bppGrayHalf, GUID_WICPixelFormat32bppGrayFloat},
        {"64bppRGBAHalf", GUID_WICPixelFormat64bppRGBAHalf, GUID_WICPixelFormat128bppRGBAFloat},
        {"32bppRGBE", GUID_WICPixelFormat32bppRGBE, GUID_WICPixelFormat96bppRGBFloat},
        {"8bppAlpha", GUID_WICPixelFormat8bppAlpha, GUID_WICPixelFormat32bppBGRA},
        {"DontCare", GUID_WICPixelFormatDontCare, GUID_WICPixelFormat32bppBGRA},
    };
    ExpectNearestFormats(*MakeTiffCodec(), cases);
}

struct LayoutCase {
    const char* name;
    WICPixelFormatGUID format;
    UINT bitsPerPixel;
    std::uint16_t samples;
    std::uint16_t bitsPerSample;
    std::uint16_t photometric;
    std::uint16_t sampleFormat;
    std::uint16_t extraSample;
    bool swapRedAndBlue;
};

TEST(TiffCodec, StoresEachFormatWithItsSamplesAndPixels)
{
    const LayoutCase cases[] = {
        {"BlackWhite", GUID_WICPixelFormatBlackWhite, 1, 1, 1, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, 0, false},
        {"2bppGray", GUID_WICPixelFormat2bppGray, 2, 1, 2, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, 0, false},
        {"4bppGray", GUID_WICPixelFormat4bppGray, 4, 1, 4, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, 0, false},
        {"8bppGray", GUID_WICPixelFormat8bppGray, 8, 1, 8, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, 0, false},
        {"16bppGray", GUID_WICPixelFormat16bppGray, 16, 1, 16, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, 0, false},
        {"32bppGrayFloat", GUID_WICPixelFormat32bppGrayFloat, 32, 1, 32, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_IEEEFP, 0, false},
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, 24, 3, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, 0, true},
        {"24bppRGB", GUID_WICPixelFormat24bppRGB, 24, 3, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, 0, false},
        {"32bppBGRA", GUID_WICPixelFormat32bppBGRA, 32, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, true},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, 32, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, true},
        {"32bppRGBA", GUID_WICPixelFormat32bppRGBA, 32, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
        {"32bppPRGBA", GUID_WICPixelFormat32bppPRGBA, 32, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, false},
        {"48bppRGB", GUID_WICPixelFormat48bppRGB, 48, 3, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, 0, false},
        {"64bppRGBA", GUID_WICPixelFormat64bppRGBA, 64, 4, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
        {"64bppPRGBA", GUID_WICPixelFormat64bppPRGBA, 64, 4, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, false},
        {"96bppRGBFloat", GUID_WICPixelFormat96bppRGBFloat, 96, 3, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, 0, false},
        {"128bppRGBAFloat", GUID_WICPixelFormat128bppRGBAFloat,
         128, 4, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, EXTRASAMPLE_UNASSALPHA, false},
        {"128bppPRGBAFloat", GUID_WICPixelFormat128bppPRGBAFloat,
         128, 4, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, EXTRASAMPLE_ASSOCALPHA, false},
        {"32bppCMYK", GUID_WICPixelFormat32bppCMYK, 32, 4, 8, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, 0, false},
        {"40bppCMYKAlpha", GUID_WICPixelFormat40bppCMYKAlpha,
         40, 5, 8, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
        {"64bppCMYK", GUID_WICPixelFormat64bppCMYK, 64, 4, 16, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, 0, false},
        {"80bppCMYKAlpha", GUID_WICPixelFormat80bppCMYKAlpha,
         80, 5, 16, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestImage image = TestImage::Pattern(c.format, c.bitsPerPixel, 23, 9);
        const Written written = Encode(image, DefaultOptions(*MakeTiffCodec()));
        ASSERT_EQ(written.hr, S_OK);
        const std::optional<TiffDirectorySamples> tiff = FirstDirectory(written);
        ASSERT_TRUE(tiff);
        EXPECT_EQ(tiff->samplesPerPixel, c.samples);
        EXPECT_EQ(tiff->bitsPerSample, c.bitsPerSample);
        EXPECT_EQ(tiff->photometric, c.photometric);
        EXPECT_EQ(tiff->sampleFormat, c.sampleFormat);
        EXPECT_EQ(tiff->extraSample, c.extraSample);
        ExpectPixels(*tiff, image, c.swapRedAndBlue);
    }
}

TEST(TiffCodec, IndexedFormatsCarryTheirPaletteAsColorMap)
{
    for (const UINT bits : {1u, 2u, 4u, 8u}) {
        SCOPED_TRACE(bits);
        const WICPixelFormatGUID formats[] = {GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat2bppIndexed,
                                              GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat8bppIndexed};
        const TestImage image = Indexed(formats[std::countr_zero(bits)], bits, 17, 5);
        const Written written = Encode(image, Compression(WICTiffCompressionNone));
        ASSERT_EQ(written.hr, S_OK);
        const std::optional<TiffDirectorySamples> tiff = FirstDirectory(written);
        ASSERT_TRUE(tiff);
        EXPECT_EQ(tiff->photometric, PHOTOMETRIC_PALETTE);
        EXPECT_EQ(tiff->colourMap, image.palette);
        ExpectPixels(*tiff, image, false);
    }
}

struct CompressionCase {
    const char* name;
    WICPixelFormatGUID format;
    UINT bitsPerPixel;
    WICTiffCompressionOption method;
    std::uint16_t compression;
    std::uint16_t predictor;
};

TEST(TiffCodec, EachCompressionMethodReachesTheFile)
{
    const CompressionCase cases[] = {
        {"colour, don't care", GUID_WICPixelFormat24bppBGR, 24, WICTiffCompressionDontCare, COMPRESSION_LZW, PREDICTOR_NONE},
        {"colour, none", GUID_WICPixelFormat24bppBGR, 24, WICTiffCompressionNone, COMPRESSION_NONE, PREDICTOR_NONE},
        {"colour, LZW", GUID_WICPixelFormat24bppBGR, 24, WICTiffCompressionLZW, COMPRESSION_LZW, PREDICTOR_NONE},
        {"colour, ZIP", GUID_WICPixelFormat24bppBGR, 24, WICTiffCompressionZIP, COMPRESSION_ADOBE_DEFLATE, PREDICTOR_NONE},
        {"colour, LZW differencing", GUID_WICPixelFormat24bppBGR, 24, WICTiffCompressionLZWHDifferencing, COMPRESSION_LZW,
         PREDICTOR_HORIZONTAL},
        {"16-bit, LZW differencing", GUID_WICPixelFormat64bppRGBA, 64, WICTiffCompressionLZWHDifferencing, COMPRESSION_LZW,
         PREDICTOR_HORIZONTAL},
        {"float, LZW differencing", GUID_WICPixelFormat128bppRGBAFloat, 128, WICTiffCompressionLZWHDifferencing,
         COMPRESSION_LZW, PREDICTOR_HORIZONTAL},
        {"4-bit grey, LZW differencing", GUID_WICPixelFormat4bppGray, 4, WICTiffCompressionLZWHDifferencing,
         COMPRESSION_LZW, PREDICTOR_NONE},
        {"bilevel, don't care", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionDontCare, COMPRESSION_CCITTFAX4, PREDICTOR_NONE},
        {"bilevel, none", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionNone, COMPRESSION_NONE, PREDICTOR_NONE},
        {"bilevel, CCITT3", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionCCITT3, COMPRESSION_CCITTFAX3, PREDICTOR_NONE},
        {"bilevel, CCITT4", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionCCITT4, COMPRESSION_CCITTFAX4, PREDICTOR_NONE},
        {"bilevel, LZW", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionLZW, COMPRESSION_LZW, PREDICTOR_NONE},
        {"bilevel, RLE", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionRLE, COMPRESSION_PACKBITS, PREDICTOR_NONE},
        {"bilevel, ZIP", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionZIP, COMPRESSION_ADOBE_DEFLATE, PREDICTOR_NONE},
        {"bilevel, LZW differencing", GUID_WICPixelFormatBlackWhite, 1, WICTiffCompressionLZWHDifferencing,
         COMPRESSION_LZW, PREDICTOR_NONE},
        {"2-colour palette, CCITT4", GUID_WICPixelFormat1bppIndexed, 1, WICTiffCompressionCCITT4, COMPRESSION_CCITTFAX4,
         PREDICTOR_NONE},
        {"2-colour palette, RLE", GUID_WICPixelFormat1bppIndexed, 1, WICTiffCompressionRLE, COMPRESSION_PACKBITS,
         PREDICTOR_NONE},
    };
    for (const CompressionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestImage image = Indexed(c.format, c.bitsPerPixel, 45, 31);
        const Written written = Encode(image, Compression(c.method));
        ASSERT_EQ(written.hr, S_OK);
        const std::optional<TiffDirectorySamples> tiff = FirstDirectory(written);
        ASSERT_TRUE(tiff);
        EXPECT_EQ(tiff->compression, c.compression);
        EXPECT_EQ(tiff->predictor, c.predictor);
        ExpectPixels(*tiff, image, c.format == GUID_WICPixelFormat24bppBGR);
    }
}

TEST(TiffCodec, RefusesBilevelCompressionsForOtherImages)
{
    const struct {
        const char* name;
        WICPixelFormatGUID format;
        UINT bitsPerPixel;
    } images[] = {
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, 24},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, 32},
        {"8bppGray", GUID_WICPixelFormat8bppGray, 8},
        {"2bppIndexed", GUID_WICPixelFormat2bppIndexed, 2},
    };
    for (const auto& image : images) {
        for (const WICTiffCompressionOption method :
             {WICTiffCompressionCCITT3, WICTiffCompressionCCITT4, WICTiffCompressionRLE}) {
            SCOPED_TRACE(std::string(image.name) + " with method " + std::to_string(method));
            const Written written = Encode(Indexed(image.format, image.bitsPerPixel, 8, 8), Compression(method));
            EXPECT_EQ(written.hr, WINCODEC_ERR_UNSUPPORTEDOPERATION);
            EXPECT_TRUE(written.bytes.empty());
        }
    }
}

// Deflate streams name their level class in the header: 0 fastest (level 1), 1 fast (2 to 5),
// 2 default (6), 3 maximum (7 to 9).
TEST(TiffCodec, CompressionQualitySetsTheZipLevel)
{
    const struct {
        float quality;
        int levelClass;
    } cases[] = {{0.0f, 0}, {0.5f, 1}, {0.625f, 2}, {1.0f, 3}, {std::nanf(""), 0}};
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat8bppGray, 8, 64, 64);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        const Written written = Encode(image, Zip(c.quality));
        ASSERT_EQ(written.hr, S_OK);
        const std::optional<TiffDirectorySamples> tiff = FirstDirectory(written);
        ASSERT_TRUE(tiff);
        EXPECT_EQ(tiff->compression, COMPRESSION_ADOBE_DEFLATE);
        const std::vector<std::uint8_t> strip = tiff->firstStrip;
        ASSERT_GE(strip.size(), 2u);
        EXPECT_EQ(strip[1] >> 6, c.levelClass);
        ExpectPixels(*tiff, image, false);
    }
}

TEST(TiffCodec, WritesTheResolutionInDotsPerInch)
{
    TestImage image = TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 4, 4);
    image.dpiX = 72.0;
    image.dpiY = 300.0;
    const Written written = Encode(image, DefaultOptions(*MakeTiffCodec()));
    ASSERT_EQ(written.hr, S_OK);
    const std::optional<TiffDirectorySamples> tiff = FirstDirectory(written);
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->resolutionUnit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(tiff->xResolution, 72.0f);
    EXPECT_FLOAT_EQ(tiff->yResolution, 300.0f);
}

TEST(TiffCodec, WritesOneDirectoryPerFrameWithItsOwnOptions)
{
    const TestImage images[] = {
        TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 10, 4),
        Indexed(GUID_WICPixelFormatBlackWhite, 1, 33, 12),
        TestImage::Pattern(GUID_WICPixelFormat8bppGray, 8, 5, 20),
    };
    const OptionValues options[] = {Compression(WICTiffCompressionLZW), Compression(WICTiffCompressionCCITT4), Zip(0.5f)};
    const std::uint16_t compressions[] = {COMPRESSION_LZW, COMPRESSION_CCITTFAX4, COMPRESSION_ADOBE_DEFLATE};
    const Written written = Encode(images, options);
    ASSERT_EQ(written.hr, S_OK);
    const std::optional<std::vector<TiffDirectorySamples>> tiff = DecodeTiffSamples(written.bytes);
    ASSERT_TRUE(tiff);
    ASSERT_EQ(tiff->size(), 3u);
    for (std::size_t directory = 0; directory < 3; ++directory) {
        SCOPED_TRACE(directory);
        EXPECT_EQ((*tiff)[directory].compression, compressions[directory]);
        ExpectPixels((*tiff)[directory], images[directory], directory == 0);
    }
}

struct FailureCase {
    const char* name;
    HRESULT expected;
    void (*spoil)(std::vector<TestImage>& images, std::vector<OptionValues>& options);
};

TEST(TiffCodec, RefusesFramesItCannotWrite)
{
    const FailureCase cases[] = {
        {"no frame", WINCODEC_ERR_FRAMEMISSING,
         [](std::vector<TestImage>& images, std::vector<OptionValues>& options) {
             images.clear();
             options.clear();
         }},
        {"options missing for a frame", E_INVALIDARG,
         [](std::vector<TestImage>&, std::vector<OptionValues>& options) { options.pop_back(); }},
        {"option values of another container", E_INVALIDARG,
         [](std::vector<TestImage>&, std::vector<OptionValues>& options) { options.back().pop_back(); }},
        {"compression method beyond the enumeration", E_INVALIDARG,
         [](std::vector<TestImage>&, std::vector<OptionValues>& options) {
             options.back() = Compression(static_cast<WICTiffCompressionOption>(8));
         }},
        {"format TIFF does not store", WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT,
         [](std::vector<TestImage>& images, std::vector<OptionValues>&) {
             images.back().format = GUID_WICPixelFormat32bppBGR;
         }},
        {"indexed without palette", WINCODEC_ERR_PALETTEUNAVAILABLE,
         [](std::vector<TestImage>& images, std::vector<OptionValues>&) {
             images.back() = TestImage::Pattern(GUID_WICPixelFormat8bppIndexed, 8, 4, 4);
         }},
        {"fewer bytes than rows", E_INVALIDARG,
         [](std::vector<TestImage>& images, std::vector<OptionValues>&) { images.back().pixels.pop_back(); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestImage> images{TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 4, 4),
                                      TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 4, 4)};
        std::vector<OptionValues> options(2, DefaultOptions(*MakeTiffCodec()));
        c.spoil(images, options);
        const Written written = Encode(images, options);
        EXPECT_EQ(written.hr, c.expected);
        EXPECT_TRUE(written.bytes.empty());
    }
}

TEST(TiffCodec, ReportsTheStreamsFailure)
{
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 16, 16);
    const FrameImage frame = image.Frame();
    const OptionValues options = DefaultOptions(*MakeTiffCodec());
    MemorySink sink(100, WINCODEC_ERR_STREAMWRITE);
    EXPECT_EQ(MakeTiffCodec()->Write({&frame, 1}, {&options, 1}, sink), WINCODEC_ERR_STREAMWRITE);
    EXPECT_TRUE(sink.Bytes().empty());
}

} // namespace
} // namespace StandIn::Wic::Testing
