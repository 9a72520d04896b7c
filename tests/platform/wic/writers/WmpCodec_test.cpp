#include "CodecWrites.h"
#include "MemorySink.h"
#include "TestImage.h"

#include "support/Decoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace StandIn::Wic::Testing {
namespace {

using ::Testing::Decoders::JxrPixels;

Written Encode(const TestImage& image, const OptionValues& options)
{
    return Write(*MakeWmpCodec(), {&image, 1}, {&options, 1});
}

OptionValues Options(std::initializer_list<std::pair<std::wstring_view, double>> changes)
{
    return OptionsWith(*MakeWmpCodec(), changes);
}

OptionValues Lossless()
{
    return Options({{L"Lossless", 1.0}});
}

std::array<std::uint8_t, 16> BytesOf(REFWICPixelFormatGUID format)
{
    std::array<std::uint8_t, 16> bytes{};
    std::memcpy(bytes.data(), &format, bytes.size());
    return bytes;
}

std::optional<JxrPixels> Decode(const Written& written)
{
    EXPECT_EQ(written.hr, S_OK);
    return ::Testing::Decoders::DecodeJxrPixels(written.bytes);
}

// A smooth 8-bit image with a little noise, the kind lossy coding is meant for.
TestImage Gradient(REFWICPixelFormatGUID format, UINT bitsPerPixel, UINT width, UINT height)
{
    TestImage image = TestImage::Pattern(format, bitsPerPixel, width, height);
    const UINT channels = bitsPerPixel / 8;
    std::uint32_t noise = 1;
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            for (UINT channel = 0; channel < channels; ++channel) {
                noise = noise * 1103515245u + 12345u;
                const double wave = std::sin(x / 7.0 + channel) * std::cos(y / 5.0 - channel);
                image.Row(y)[x * channels + channel] =
                    static_cast<BYTE>(std::lround(120.0 + 100.0 * wave) + static_cast<int>((noise >> 16) % 7) - 3);
            }
        }
    }
    return image;
}

int LargestDifference(const TestImage& image, const JxrPixels& decoded)
{
    int largest = 0;
    for (UINT y = 0; y < image.height; ++y) {
        for (std::size_t x = 0; x < image.RowBytes(); ++x)
            largest = std::max(largest, std::abs(int{image.Row(y)[x]} - int{decoded.Row(y)[x]}));
    }
    return largest;
}

TEST(WmpCodec, DescribesTheContainer)
{
    const auto codec = MakeWmpCodec();
    EXPECT_EQ(codec->ContainerFormat(), GUID_ContainerFormatWmp);
    EXPECT_FALSE(codec->SupportsMultipleFrames());
}

TEST(WmpCodec, PublishesTheJpegXrFrameOptions)
{
    const OptionDescription expected[] = {
        {L"Lossless", VT_BOOL, 0, 0, 1},
        {L"ImageQuality", VT_R4, 0.9, 0, 1},
        {L"Quality", VT_UI1, 1, 1, 255},
        {L"Overlap", VT_UI1, 1, 0, 2},
        {L"Subsampling", VT_UI1, 3, 0, 3},
        {L"HorizontalTileSlices", VT_UI2, 0, 0, 4095},
        {L"VerticalTileSlices", VT_UI2, 0, 0, 4095},
        {L"FrequencyOrder", VT_BOOL, 1, 0, 1},
        {L"InterleavedAlpha", VT_BOOL, 0, 0, 1},
        {L"AlphaQuality", VT_UI1, 1, 1, 255},
        {L"CompressedDomainTranscode", VT_BOOL, 1, 0, 1},
        {L"ImageDataDiscard", VT_UI1, 0, 0, 3},
        {L"AlphaDataDiscard", VT_UI1, 0, 0, 4},
        {L"IgnoreOverlap", VT_BOOL, 0, 0, 1},
        {L"UseCodecOptions", VT_BOOL, 0, 0, 1},
    };
    const auto options = MakeWmpCodec()->FrameOptions();
    ASSERT_EQ(options.size(), std::size(expected));
    for (std::size_t index = 0; index < options.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_STREQ(options[index].name, expected[index].name);
        EXPECT_EQ(options[index].type, expected[index].type);
        EXPECT_DOUBLE_EQ(options[index].defaultValue, expected[index].defaultValue);
        EXPECT_EQ(options[index].minimum, expected[index].minimum);
        EXPECT_EQ(options[index].maximum, expected[index].maximum);
    }
}

TEST(WmpCodec, AnswersTheNearestFormatItWrites)
{
    const NearestCase cases[] = {
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR},
        {"32bppBGR", GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat32bppBGR},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppPBGRA},
        {"8bppGray", GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat8bppGray},
        {"BlackWhite", GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormatBlackWhite},
        {"16bppGrayHalf", GUID_WICPixelFormat16bppGrayHalf, GUID_WICPixelFormat16bppGrayHalf},
        {"64bppRGBAFixedPoint", GUID_WICPixelFormat64bppRGBAFixedPoint, GUID_WICPixelFormat64bppRGBAFixedPoint},
        {"128bppPRGBAFloat", GUID_WICPixelFormat128bppPRGBAFloat, GUID_WICPixelFormat128bppPRGBAFloat},
        {"32bppRGBE", GUID_WICPixelFormat32bppRGBE, GUID_WICPixelFormat32bppRGBE},
        {"40bppCMYKAlpha", GUID_WICPixelFormat40bppCMYKAlpha, GUID_WICPixelFormat40bppCMYKAlpha},
        {"24bpp3Channels", GUID_WICPixelFormat24bpp3Channels, GUID_WICPixelFormat24bpp3Channels},
        {"4bppGray", GUID_WICPixelFormat4bppGray, GUID_WICPixelFormat8bppGray},
        {"64bppPBGRA", GUID_WICPixelFormat64bppPBGRA, GUID_WICPixelFormat64bppPRGBA},
        {"48bppBGR", GUID_WICPixelFormat48bppBGR, GUID_WICPixelFormat48bppRGB},
        {"32bppRGBA1010102", GUID_WICPixelFormat32bppRGBA1010102, GUID_WICPixelFormat64bppRGBA},
        {"8bppIndexed", GUID_WICPixelFormat8bppIndexed, GUID_WICPixelFormat32bppBGRA},
        {"DontCare", GUID_WICPixelFormatDontCare, GUID_WICPixelFormat32bppBGRA},
    };
    ExpectNearestFormats(*MakeWmpCodec(), cases);
}

struct LosslessCase {
    const char* name;
    WICPixelFormatGUID format;
    UINT bitsPerPixel;
    UINT keptBytesPerPixel; // the bytes that carry the pixel; 0 compares bits (bilevel)
    UINT width = 37;
    UINT height = 21;
};

TEST(WmpCodec, LosslessImagesComeBackExactly)
{
    const LosslessCase cases[] = {
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, 24, 3},
        {"24bppRGB", GUID_WICPixelFormat24bppRGB, 24, 3},
        {"32bppBGR", GUID_WICPixelFormat32bppBGR, 32, 3},
        {"32bppBGRA", GUID_WICPixelFormat32bppBGRA, 32, 4},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, 32, 4},
        {"8bppGray", GUID_WICPixelFormat8bppGray, 8, 1},
        {"16bppGray", GUID_WICPixelFormat16bppGray, 16, 2},
        {"16bppBGR565", GUID_WICPixelFormat16bppBGR565, 16, 2},
        {"48bppRGB", GUID_WICPixelFormat48bppRGB, 48, 6},
        {"64bppRGBA", GUID_WICPixelFormat64bppRGBA, 64, 8},
        {"64bppPRGBA", GUID_WICPixelFormat64bppPRGBA, 64, 8},
        {"32bppCMYK", GUID_WICPixelFormat32bppCMYK, 32, 4},
        {"40bppCMYKAlpha", GUID_WICPixelFormat40bppCMYKAlpha, 40, 5},
        {"24bpp3Channels", GUID_WICPixelFormat24bpp3Channels, 24, 3},
        {"BlackWhite", GUID_WICPixelFormatBlackWhite, 1, 0},
        {"1 x 1", GUID_WICPixelFormat24bppBGR, 24, 3, 1, 1},
    };
    for (const LosslessCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestImage image = TestImage::Pattern(c.format, c.bitsPerPixel, c.width, c.height);
        const std::optional<JxrPixels> decoded = Decode(Encode(image, Lossless()));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->format, BytesOf(c.format));
        ASSERT_EQ(decoded->width, image.width);
        ASSERT_EQ(decoded->height, image.height);
        const UINT pixelBytes = c.bitsPerPixel / 8;
        for (UINT y = 0; y < image.height; ++y) {
            for (UINT x = 0; x < image.width; ++x) {
                if (c.keptBytesPerPixel == 0) {
                    const int mask = 0x80 >> (x % 8);
                    ASSERT_EQ(image.Row(y)[x / 8] & mask, decoded->Row(y)[x / 8] & mask) << x << "," << y;
                    continue;
                }
                ASSERT_EQ(0, std::memcmp(image.Row(y) + x * pixelBytes, decoded->Row(y) + x * pixelBytes,
                                         c.keptBytesPerPixel))
                    << x << "," << y;
            }
        }
    }
}

TEST(WmpCodec, LosslessFloatingPointStaysClose)
{
    TestImage image = TestImage::Pattern(GUID_WICPixelFormat128bppRGBAFloat, 128, 19, 11);
    for (UINT y = 0; y < image.height; ++y) {
        for (UINT sample = 0; sample < image.width * 4; ++sample) {
            const float value = static_cast<float>((sample + y * 3) % 50) / 49.0f;
            std::memcpy(image.Row(y) + sample * sizeof value, &value, sizeof value);
        }
    }
    const std::optional<JxrPixels> decoded = Decode(Encode(image, Lossless()));
    ASSERT_TRUE(decoded.has_value());
    for (UINT y = 0; y < image.height; ++y) {
        for (UINT sample = 0; sample < image.width * 4; ++sample) {
            float written = 0;
            float read = 0;
            std::memcpy(&written, image.Row(y) + sample * sizeof written, sizeof written);
            std::memcpy(&read, decoded->Row(y) + sample * sizeof read, sizeof read);
            ASSERT_NEAR(read, written, 1e-3f) << sample << "," << y;
        }
    }
}

TEST(WmpCodec, DefaultQualityIsLossyButClose)
{
    const TestImage image = Gradient(GUID_WICPixelFormat24bppBGR, 24, 64, 48);
    const Written lossy = Encode(image, DefaultOptions(*MakeWmpCodec()));
    const Written lossless = Encode(image, Lossless());
    const std::optional<JxrPixels> decoded = Decode(lossy);
    ASSERT_TRUE(decoded.has_value());
    const int difference = LargestDifference(image, *decoded);
    EXPECT_GT(difference, 0);
    EXPECT_LE(difference, 12);
    EXPECT_LT(lossy.bytes.size(), lossless.bytes.size());
}

TEST(WmpCodec, LowerImageQualityMakesSmallerFiles)
{
    const TestImage image = Gradient(GUID_WICPixelFormat32bppBGRA, 32, 80, 64);
    std::size_t previous = Encode(image, Lossless()).bytes.size();
    for (const double quality : {0.95, 0.7, 0.4, 0.1}) {
        SCOPED_TRACE(quality);
        const Written written = Encode(image, Options({{L"ImageQuality", quality}}));
        ASSERT_TRUE(Decode(written).has_value());
        EXPECT_LT(written.bytes.size(), previous);
        previous = written.bytes.size();
    }
}

TEST(WmpCodec, ImageQualityOfOneIsLossless)
{
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 30, 20);
    const std::optional<JxrPixels> decoded = Decode(Encode(image, Options({{L"ImageQuality", 1.0}})));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(LargestDifference(image, *decoded), 0);
}

TEST(WmpCodec, CodecOptionsApplyOnlyWhenAskedFor)
{
    const TestImage image = Gradient(GUID_WICPixelFormat24bppBGR, 24, 64, 48);
    const Written byDefault = Encode(image, DefaultOptions(*MakeWmpCodec()));
    EXPECT_EQ(Encode(image, Options({{L"Quality", 120}})).bytes, byDefault.bytes);
    EXPECT_EQ(Encode(image, Options({{L"Subsampling", 1}})).bytes, byDefault.bytes);
    EXPECT_EQ(Encode(image, Options({{L"ImageQuality", std::nan("")}})).bytes, byDefault.bytes);

    const std::optional<JxrPixels> exact =
        Decode(Encode(image, Options({{L"UseCodecOptions", 1}, {L"Quality", 1}})));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(LargestDifference(image, *exact), 0);

    const Written coarse = Encode(image, Options({{L"UseCodecOptions", 1}, {L"Quality", 120}}));
    const Written coarseSubsampled =
        Encode(image, Options({{L"UseCodecOptions", 1}, {L"Quality", 120}, {L"Subsampling", 1}}));
    ASSERT_TRUE(Decode(coarse).has_value());
    ASSERT_TRUE(Decode(coarseSubsampled).has_value());
    EXPECT_LT(coarse.bytes.size(), byDefault.bytes.size());
    EXPECT_LT(coarseSubsampled.bytes.size(), coarse.bytes.size());
}

TEST(WmpCodec, LosslessOverridesImageQuality)
{
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat8bppGray, 8, 33, 17);
    const std::optional<JxrPixels> decoded =
        Decode(Encode(image, Options({{L"Lossless", 1}, {L"ImageQuality", 0.2}})));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(LargestDifference(image, *decoded), 0);
}

struct LayoutCase {
    const char* name;
    OptionValues options;
};

TEST(WmpCodec, LayoutOptionsReachTheStreamAndStillDecode)
{
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 100, 70);
    const Written plain = Encode(image, Lossless());
    const LayoutCase cases[] = {
        {"tiles", Options({{L"Lossless", 1}, {L"HorizontalTileSlices", 2}, {L"VerticalTileSlices", 1}})},
        {"more tiles than macroblocks", Options({{L"Lossless", 1}, {L"HorizontalTileSlices", 4095}})},
        {"spatial order", Options({{L"Lossless", 1}, {L"FrequencyOrder", 0}})},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Written written = Encode(image, c.options);
        EXPECT_NE(written.bytes, plain.bytes);
        const std::optional<JxrPixels> decoded = Decode(written);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(LargestDifference(image, *decoded), 0);
    }
}

TEST(WmpCodec, AlphaQualitySetsTheAlphaPlanesStep)
{
    const TestImage image = Gradient(GUID_WICPixelFormat32bppBGRA, 32, 48, 32);
    const auto alphaDifference = [&](double alphaQuality) {
        const std::optional<JxrPixels> decoded =
            Decode(Encode(image, Options({{L"AlphaQuality", alphaQuality}})));
        EXPECT_TRUE(decoded.has_value());
        if (!decoded)
            return -1;
        int largest = 0;
        for (UINT y = 0; y < image.height; ++y) {
            for (UINT x = 0; x < image.width; ++x)
                largest = std::max(largest, std::abs(int{image.Row(y)[x * 4 + 3]} - int{decoded->Row(y)[x * 4 + 3]}));
        }
        return largest;
    };
    EXPECT_EQ(alphaDifference(1), 0);
    EXPECT_GT(alphaDifference(200), 0);
}

TEST(WmpCodec, WritesTheResolution)
{
    TestImage image = TestImage::Pattern(GUID_WICPixelFormat8bppGray, 8, 8, 8);
    image.dpiX = 72.0;
    image.dpiY = 150.0;
    const std::optional<JxrPixels> decoded = Decode(Encode(image, Lossless()));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_FLOAT_EQ(decoded->dpiX, 72.0f);
    EXPECT_FLOAT_EQ(decoded->dpiY, 150.0f);
}

TEST(WmpCodec, RefusesWhatItCannotWrite)
{
    const auto codec = MakeWmpCodec();
    const TestImage image = TestImage::Pattern(GUID_WICPixelFormat24bppBGR, 24, 8, 8);
    const FrameImage frame = image.Frame();
    const OptionValues options = DefaultOptions(*codec);
    const FrameImage twoFrames[] = {frame, frame};
    const OptionValues twoOptions[] = {options, options};
    TestImage indexed = TestImage::Pattern(GUID_WICPixelFormat8bppIndexed, 8, 8, 8);
    indexed.palette = {0xFF000000u};
    TestImage shortRows = image;
    shortRows.pixels.pop_back();
    const FrameImage indexedFrame = indexed.Frame();
    const FrameImage shortFrame = shortRows.Frame();
    const OptionValues tooFew(options.begin(), options.end() - 1);

    MemorySink sink;
    EXPECT_EQ(codec->Write({}, {}, sink), WINCODEC_ERR_FRAMEMISSING);
    EXPECT_EQ(codec->Write(twoFrames, twoOptions, sink), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(codec->Write({&frame, 1}, {}, sink), E_INVALIDARG);
    EXPECT_EQ(codec->Write({&frame, 1}, {&tooFew, 1}, sink), E_INVALIDARG);
    EXPECT_EQ(codec->Write({&indexedFrame, 1}, {&options, 1}, sink), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    EXPECT_EQ(codec->Write({&shortFrame, 1}, {&options, 1}, sink), E_INVALIDARG);
    EXPECT_TRUE(sink.Bytes().empty());

    MemorySink full(10, STG_E_MEDIUMFULL);
    EXPECT_EQ(codec->Write({&frame, 1}, {&options, 1}, full), STG_E_MEDIUMFULL);
}

} // namespace
} // namespace StandIn::Wic::Testing
