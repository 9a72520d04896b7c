#include "CodecWrites.h"
#include "MemorySink.h"
#include "TestImage.h"

#include "support/Decoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

namespace StandIn::Wic::Testing {
namespace {

using ::Testing::Decoders::DecodeGifSamples;
using ::Testing::Decoders::GifSamples;

WICColor Opaque(BYTE red, BYTE green, BYTE blue)
{
    return 0xFF000000u | (WICColor{red} << 16) | (WICColor{green} << 8) | blue;
}

std::vector<WICColor> DistinctPalette(std::size_t entries)
{
    std::vector<WICColor> palette;
    for (std::size_t index = 0; index < entries; ++index)
        palette.push_back(Opaque(static_cast<BYTE>(index * 3), static_cast<BYTE>(255 - index), static_cast<BYTE>(index * 7 + 1)));
    return palette;
}

// The palette index of pixel x in a packed indexed row.
unsigned IndexAt(const TestImage& image, UINT x, UINT y)
{
    const UINT bit = x * image.bitsPerPixel;
    return (image.Row(y)[bit / 8] >> (8 - image.bitsPerPixel - bit % 8)) & ((1u << image.bitsPerPixel) - 1);
}

TestImage IndexedImage(REFWICPixelFormatGUID format, UINT bitsPerPixel, UINT width, UINT height)
{
    TestImage image = TestImage::Pattern(format, bitsPerPixel, width, height);
    image.palette = DistinctPalette(std::size_t{1} << bitsPerPixel);
    return image;
}

std::vector<std::uint8_t> Encode(std::span<const TestImage> images)
{
    const std::vector<OptionValues> options(images.size());
    const Written written = Write(*MakeGifCodec(), images, options);
    EXPECT_EQ(written.hr, S_OK);
    return written.bytes;
}

HRESULT WriteResult(const TestImage& image, ByteSink& sink)
{
    const FrameImage frame = image.Frame();
    const std::vector<OptionValues> options(1);
    return MakeGifCodec()->Write({&frame, 1}, options, sink);
}

void ExpectSameImage(const GifSamples& gif, std::size_t index, const TestImage& image)
{
    const auto& frame = gif.frames[index];
    ASSERT_EQ(frame.width, static_cast<int>(image.width));
    ASSERT_EQ(frame.height, static_cast<int>(image.height));
    for (UINT y = 0; y < image.height; ++y) {
        for (UINT x = 0; x < image.width; ++x) {
            const unsigned written = IndexAt(image, x, y);
            ASSERT_EQ(frame.IndexAt(static_cast<int>(x), static_cast<int>(y)), written) << x << "," << y;
            ASSERT_LT(written, frame.colours.size());
            ASSERT_EQ(frame.colours[written], image.palette[written]);
        }
    }
}

TEST(GifCodec, DescribesTheContainer)
{
    const auto codec = MakeGifCodec();
    EXPECT_EQ(codec->ContainerFormat(), GUID_ContainerFormatGif);
    EXPECT_TRUE(codec->FrameOptions().empty());
    EXPECT_TRUE(codec->SupportsMultipleFrames());
}

TEST(GifCodec, WritesIndexedFormatsAndQuantisesEverythingElseTo8bppIndexed)
{
    const NearestCase cases[] = {
        {"1bppIndexed", GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat1bppIndexed},
        {"2bppIndexed", GUID_WICPixelFormat2bppIndexed, GUID_WICPixelFormat2bppIndexed},
        {"4bppIndexed", GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat4bppIndexed},
        {"8bppIndexed", GUID_WICPixelFormat8bppIndexed, GUID_WICPixelFormat8bppIndexed},
        {"BlackWhite", GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormat8bppIndexed},
        {"8bppGray", GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat8bppIndexed},
        {"24bppBGR", GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat8bppIndexed},
        {"32bppPBGRA", GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat8bppIndexed},
        {"128bppRGBAFloat", GUID_WICPixelFormat128bppRGBAFloat, GUID_WICPixelFormat8bppIndexed},
        {"DontCare", GUID_WICPixelFormatDontCare, GUID_WICPixelFormat8bppIndexed},
    };
    ExpectNearestFormats(*MakeGifCodec(), cases);
}

struct IndexedCase {
    const char* name;
    WICPixelFormatGUID format;
    UINT bitsPerPixel;
    UINT width;
    UINT height;
};

TEST(GifCodec, EveryIndexedFormatComesBackWithItsPaletteAndIndices)
{
    const IndexedCase cases[] = {
        {"1bppIndexed", GUID_WICPixelFormat1bppIndexed, 1, 19, 7},
        {"2bppIndexed", GUID_WICPixelFormat2bppIndexed, 2, 13, 5},
        {"4bppIndexed", GUID_WICPixelFormat4bppIndexed, 4, 9, 6},
        {"8bppIndexed", GUID_WICPixelFormat8bppIndexed, 8, 33, 17},
        {"1 x 1", GUID_WICPixelFormat8bppIndexed, 8, 1, 1},
    };
    for (const IndexedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestImage image = IndexedImage(c.format, c.bitsPerPixel, c.width, c.height);
        const auto bytes = Encode({&image, 1});
        const std::optional<GifSamples> gif = DecodeGifSamples(bytes);
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->screenWidth, static_cast<int>(c.width));
        EXPECT_EQ(gif->screenHeight, static_cast<int>(c.height));
        ASSERT_EQ(gif->frames.size(), 1u);
        EXPECT_EQ(gif->frames[0].colours.size(), std::size_t{1} << c.bitsPerPixel);
        EXPECT_FALSE(gif->frames[0].transparentIndex);
        EXPECT_FALSE(gif->loopsForever);
        ExpectSameImage(*gif, 0, image);
    }
}

TEST(GifCodec, ColourTableCoversThePaletteAndEveryIndexUsed)
{
    TestImage image = TestImage::Pattern(GUID_WICPixelFormat8bppIndexed, 8, 4, 1);
    image.palette = DistinctPalette(3);
    const BYTE indices[] = {0, 2, 1, 6};
    std::copy(std::begin(indices), std::end(indices), image.Row(0));
    const auto bytes = Encode({&image, 1});
    const std::optional<GifSamples> gif = DecodeGifSamples(bytes);
    ASSERT_TRUE(gif);
    const std::vector<std::uint32_t>& colours = gif->frames[0].colours;
    ASSERT_EQ(colours.size(), 8u);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(colours[index], image.palette[index]);
    for (std::size_t index = 3; index < 8; ++index)
        EXPECT_EQ(colours[index], Opaque(0, 0, 0));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(gif->frames[0].IndexAt(x, 0), indices[x]);
}

struct TransparencyCase {
    const char* name;
    std::vector<BYTE> alphas; // of palette entries 0, 1, 2, ...
    std::optional<int> transparentIndex;
    std::vector<int> writtenIndices; // for pixels holding 0, 1, 2, ...
};

TEST(GifCodec, KeepsOneFullyTransparentEntryAsGifCan)
{
    const TransparencyCase cases[] = {
        {"opaque palette", {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt, {0, 1, 2, 3}},
        {"one clear entry", {0xFF, 0xFF, 0xFF, 0x00}, 3, {0, 1, 2, 3}},
        {"two clear entries share the first", {0xFF, 0x00, 0xFF, 0x00}, 1, {0, 1, 2, 1}},
        {"under half opacity is clear", {0x7F, 0xFF, 0xFF, 0xFF}, 0, {0, 1, 2, 3}},
        {"half opacity is opaque", {0x80, 0xFF, 0xFF, 0xFF}, std::nullopt, {0, 1, 2, 3}},
    };
    for (const TransparencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestImage image = TestImage::Pattern(GUID_WICPixelFormat8bppIndexed, 8, 4, 1);
        image.palette = DistinctPalette(4);
        for (std::size_t index = 0; index < c.alphas.size(); ++index) {
            image.palette[index] = (image.palette[index] & 0x00FFFFFFu) | (WICColor{c.alphas[index]} << 24);
            image.Row(0)[index] = static_cast<BYTE>(index);
        }
        const auto bytes = Encode({&image, 1});
        const std::optional<GifSamples> gif = DecodeGifSamples(bytes);
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->frames[0].transparentIndex, c.transparentIndex);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(gif->frames[0].IndexAt(x, 0), c.writtenIndices[static_cast<std::size_t>(x)]) << x;
    }
}

TEST(GifCodec, WritesOneImagePerFrameEachWithItsPalette)
{
    TestImage images[] = {
        IndexedImage(GUID_WICPixelFormat8bppIndexed, 8, 12, 5),
        IndexedImage(GUID_WICPixelFormat4bppIndexed, 4, 7, 9),
        IndexedImage(GUID_WICPixelFormat1bppIndexed, 1, 10, 3),
    };
    images[1].palette = DistinctPalette(16);
    std::reverse(images[1].palette.begin(), images[1].palette.end());
    images[2].palette = {Opaque(255, 255, 255), 0x00000000};

    const auto bytes = Encode(images);
    const std::optional<GifSamples> gif = DecodeGifSamples(bytes);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->screenWidth, 12);
    EXPECT_EQ(gif->screenHeight, 9);
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_TRUE(gif->loopsForever);
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(gif->frames[index].transparentIndex);
        ExpectSameImage(*gif, index, images[index]);
    }
    EXPECT_EQ(gif->frames[2].transparentIndex, 1);
}

struct FailureCase {
    const char* name;
    HRESULT expected;
    void (*spoil)(std::vector<TestImage>& images);
};

TEST(GifCodec, RefusesFramesItCannotWrite)
{
    const FailureCase cases[] = {
        {"no frame", WINCODEC_ERR_FRAMEMISSING, [](std::vector<TestImage>& images) { images.clear(); }},
        {"no palette", WINCODEC_ERR_PALETTEUNAVAILABLE,
         [](std::vector<TestImage>& images) { images.back().palette.clear(); }},
        {"not indexed", WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT,
         [](std::vector<TestImage>& images) { images.back().format = GUID_WICPixelFormat8bppGray; }},
        {"wider than GIF can say", WINCODEC_ERR_IMAGESIZEOUTOFRANGE,
         [](std::vector<TestImage>& images) { images.back() = IndexedImage(GUID_WICPixelFormat8bppIndexed, 8, 65536, 1); }},
        {"fewer bytes than rows", E_INVALIDARG, [](std::vector<TestImage>& images) { images.back().pixels.pop_back(); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestImage> images{IndexedImage(GUID_WICPixelFormat8bppIndexed, 8, 4, 4),
                                      IndexedImage(GUID_WICPixelFormat8bppIndexed, 8, 4, 4)};
        c.spoil(images);
        const std::vector<OptionValues> options(images.size());
        const Written written = Write(*MakeGifCodec(), images, options);
        EXPECT_EQ(written.hr, c.expected);
        EXPECT_TRUE(written.bytes.empty());
    }
}

TEST(GifCodec, ReportsTheStreamsFailure)
{
    const TestImage image = IndexedImage(GUID_WICPixelFormat8bppIndexed, 8, 40, 40);
    MemorySink whole;
    ASSERT_EQ(WriteResult(image, whole), S_OK);
    for (const std::size_t capacity : {std::size_t{0}, std::size_t{6}, whole.Bytes().size() / 2, whole.Bytes().size() - 1}) {
        MemorySink sink(capacity, STG_E_MEDIUMFULL);
        EXPECT_EQ(WriteResult(image, sink), STG_E_MEDIUMFULL) << capacity;
    }
}

} // namespace
} // namespace StandIn::Wic::Testing
