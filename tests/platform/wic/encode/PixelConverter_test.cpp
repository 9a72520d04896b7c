#include <wic/convert/PixelConverter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace StandIn::Wic {
namespace {

const PixelFormatDescription& Format(REFGUID guid) { return *FindPixelFormatDescription(guid); }

// A row of 32bppBGRA test colours: primaries, grays, mixtures and translucent ones.
std::vector<BYTE> TestColours(bool translucent)
{
    std::vector<BYTE> row;
    for (UINT index = 0; index < 64; ++index) {
        row.push_back(static_cast<BYTE>(index * 37 % 256));
        row.push_back(static_cast<BYTE>(index * 91 % 256));
        row.push_back(static_cast<BYTE>(index * 53 % 256));
        row.push_back(translucent ? static_cast<BYTE>(64 + index * 3) : BYTE{255});
    }
    return row;
}

UINT Width(const std::vector<BYTE>& bgra) { return static_cast<UINT>(bgra.size() / 4); }

// BGRA -> format -> BGRA, one row.
std::vector<BYTE> RoundTrip(const std::vector<BYTE>& bgra, const PixelFormatDescription& through,
                            std::span<const WICColor> palette = {})
{
    const UINT width = Width(bgra);
    std::vector<BYTE> middle(static_cast<std::size_t>(RowBytes(through, width)) + 16);
    std::vector<BYTE> back(bgra.size());
    const PixelFormatDescription& bgraFormat = Format(GUID_WICPixelFormat32bppBGRA);
    EXPECT_EQ(ConvertPixels(bgraFormat, bgra.data(), 0, {}, through, middle.data(), 0, palette, width, 1), S_OK) << through.name;
    EXPECT_EQ(ConvertPixels(through, middle.data(), 0, palette, bgraFormat, back.data(), 0, {}, width, 1), S_OK) << through.name;
    return back;
}

// Luma with the published Rec. 601 weights.
int Gray(const BYTE* bgra) { return static_cast<int>(std::lround(0.299 * bgra[2] + 0.587 * bgra[1] + 0.114 * bgra[0])); }

// How close a round trip through a format comes back: quantisation of its narrowest channel (RGBE
// keeps 8 bits for the brightest channel only).
int Tolerance(const PixelFormatDescription& format)
{
    if (format.layout == ChannelLayout::RGBE)
        return 16;
    const UINT bits = format.encoding == ChannelEncoding::Packed
                          ? format.bitsPerPixel / std::max(format.channelCount, 1u)
                          : format.bitsPerChannel;
    return bits >= 8 ? 1 : static_cast<int>(128 / ((1u << bits) - 1)) + 1;
}

bool IsGray(const PixelFormatDescription& format) { return format.layout == ChannelLayout::Gray; }
bool IsAlphaOnly(const PixelFormatDescription& format) { return format.layout == ChannelLayout::ChannelsAlpha && format.channelCount == 1; }

TEST(PixelConverter, OpaqueColoursSurviveEveryFormat)
{
    const std::vector<BYTE> colours = TestColours(false);
    for (const PixelFormatDescription& format : PixelFormatDescriptions()) {
        if (format.bitsPerPixel == 0 || format.layout == ChannelLayout::Indexed)
            continue;
        const std::vector<BYTE> back = RoundTrip(colours, format);
        const int tolerance = Tolerance(format);
        for (std::size_t pixel = 0; pixel < colours.size(); pixel += 4) {
            const BYTE* in = &colours[pixel];
            const BYTE* out = &back[pixel];
            EXPECT_EQ(out[3], 255) << format.name;
            if (IsAlphaOnly(format)) {
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                const int expected = IsGray(format) ? Gray(in) : in[channel];
                ASSERT_NEAR(out[channel], expected, tolerance) << format.name << " pixel " << pixel / 4 << " channel " << channel;
            }
        }
    }
}

TEST(PixelConverter, AlphaSurvivesEveryFormatThatHasIt)
{
    const std::vector<BYTE> colours = TestColours(true);
    for (const PixelFormatDescription& format : PixelFormatDescriptions()) {
        if (!format.hasAlpha)
            continue;
        const std::vector<BYTE> back = RoundTrip(colours, format);
        // One-bit and two-bit alpha keep only their levels.
        const int tolerance = format.layout == ChannelLayout::BGRA5551 ? 128 : (format.layout == ChannelLayout::RGBA1010102 ? 43 : 1);
        for (std::size_t pixel = 0; pixel < colours.size(); pixel += 4)
            ASSERT_NEAR(back[pixel + 3], colours[pixel + 3], tolerance) << format.name << " pixel " << pixel / 4;
    }
}

TEST(PixelConverter, PremultiplicationRoundsAndReverses)
{
    const std::vector<BYTE> straight = {100, 200, 50, 128, 255, 255, 255, 0, 10, 20, 30, 255};
    std::vector<BYTE> premultiplied(12);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), straight.data(), 0, {}, Format(GUID_WICPixelFormat32bppPBGRA),
                            premultiplied.data(), 0, {}, 3, 1),
              S_OK);
    EXPECT_EQ(premultiplied, (std::vector<BYTE>{50, 100, 25, 128, 0, 0, 0, 0, 10, 20, 30, 255}));
    // Through the hub (16-bit premultiplied) the same values come out.
    std::vector<BYTE> wide(24);
    std::vector<BYTE> back(12);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), straight.data(), 0, {}, Format(GUID_WICPixelFormat64bppPRGBA),
                            wide.data(), 0, {}, 3, 1),
              S_OK);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat64bppPRGBA), wide.data(), 0, {}, Format(GUID_WICPixelFormat32bppPBGRA),
                            back.data(), 0, {}, 3, 1),
              S_OK);
    EXPECT_EQ(back, premultiplied);
}

TEST(PixelConverter, DroppingAlphaKeepsColourAsStored)
{
    const std::vector<BYTE> pixel = {50, 100, 25, 128};
    std::vector<BYTE> fromStraight(3);
    std::vector<BYTE> fromPremultiplied(3);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), pixel.data(), 0, {}, Format(GUID_WICPixelFormat24bppBGR),
                            fromStraight.data(), 0, {}, 1, 1),
              S_OK);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppPBGRA), pixel.data(), 0, {}, Format(GUID_WICPixelFormat24bppBGR),
                            fromPremultiplied.data(), 0, {}, 1, 1),
              S_OK);
    EXPECT_EQ(fromStraight, (std::vector<BYTE>{50, 100, 25}));
    EXPECT_EQ(fromPremultiplied, (std::vector<BYTE>{50, 100, 25}));
    // The same through the hub: premultiplied 16-bit to 48-bit RGB keeps the stored colour.
    const std::vector<BYTE> wide = {0x00, 0x32, 0x00, 0x64, 0x00, 0x19, 0x00, 0x80}; // R, G, B, A of 64bppPRGBA
    std::vector<BYTE> rgb(6);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat64bppPRGBA), wide.data(), 0, {}, Format(GUID_WICPixelFormat48bppRGB),
                            rgb.data(), 0, {}, 1, 1),
              S_OK);
    EXPECT_EQ(rgb, std::vector<BYTE>(wide.begin(), wide.begin() + 6));
}

TEST(PixelConverter, DirectPathsAgreeWithTheHub)
{
    struct Pair {
        GUID from;
        GUID to;
    };
    const Pair pairs[] = {
        {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat8bppGray},  {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat8bppGray},
        {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat32bppPBGRA}, {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGRA},
        {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppPBGRA}, {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat24bppBGR},
        {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat32bppBGRA},  {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat32bppBGRA},
    };
    const std::vector<BYTE> colours = TestColours(true);
    const UINT width = Width(colours);
    for (const Pair& pair : pairs) {
        const PixelFormatDescription& from = Format(pair.from);
        const PixelFormatDescription& to = Format(pair.to);
        // Through 16-bit RGBA of the source's kind of alpha, the hub does the work.
        const PixelFormatDescription& wide = Format(from.premultiplied ? GUID_WICPixelFormat64bppPRGBA : GUID_WICPixelFormat64bppRGBA);
        std::vector<BYTE> source(static_cast<std::size_t>(RowBytes(from, width)));
        std::copy_n(colours.begin(), std::min(source.size(), colours.size()), source.begin());
        std::vector<BYTE> direct(static_cast<std::size_t>(RowBytes(to, width)));
        std::vector<BYTE> middle(static_cast<std::size_t>(RowBytes(wide, width)));
        std::vector<BYTE> viaHub(direct.size());
        ASSERT_EQ(ConvertPixels(from, source.data(), 0, {}, to, direct.data(), 0, {}, width, 1), S_OK);
        ASSERT_EQ(ConvertPixels(from, source.data(), 0, {}, wide, middle.data(), 0, {}, width, 1), S_OK);
        ASSERT_EQ(ConvertPixels(wide, middle.data(), 0, {}, to, viaHub.data(), 0, {}, width, 1), S_OK);
        for (std::size_t index = 0; index < direct.size(); ++index) {
            // A 32bppBGR source's fourth byte is padding, not alpha.
            const bool padding = from.guid == GUID_WICPixelFormat32bppBGR && index % 4 == 3;
            if (!padding) {
                ASSERT_NEAR(direct[index], viaHub[index], 1) << from.name << " to " << to.name << " byte " << index;
            }
        }
    }
}

TEST(PixelConverter, IndexedTargetsTakeTheNearestEntry)
{
    const std::vector<WICColor> palette = {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0x00000000u};
    const std::vector<BYTE> bgra = {10, 10, 10, 255, 250, 240, 245, 255, 20, 30, 200, 255, 90, 90, 90, 0};
    std::vector<BYTE> indices(1);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), bgra.data(), 0, {}, Format(GUID_WICPixelFormat2bppIndexed),
                            indices.data(), 0, palette, 4, 1),
              S_OK);
    EXPECT_EQ(indices[0], 0b00011011);
    EXPECT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), bgra.data(), 0, {}, Format(GUID_WICPixelFormat2bppIndexed),
                            indices.data(), 0, {}, 4, 1),
              WINCODEC_ERR_PALETTEUNAVAILABLE);
    const std::vector<BYTE> back = RoundTrip(bgra, Format(GUID_WICPixelFormat2bppIndexed), palette);
    EXPECT_EQ(back, (std::vector<BYTE>{0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0}));
}

// Half opacity divides pixels and entries: a transparent pixel takes a transparent entry however
// bright it is, a visible one the nearest visible colour, its opacity deciding only between equal
// colours. A palette without entries of a pixel's kind gives it the nearest of the others.
TEST(PixelConverter, IndexedTargetsMatchWithinTheirOpacityClass)
{
    const std::vector<WICColor> palette = {0xFFFF0000u, 0x8CFF0000u, 0x00000000u, 0xFF202020u};
    const std::vector<BYTE> bgra = {
        255, 255, 255, 100, // white under half opacity
        0, 0, 250, 150,     // red, nearer the half-opaque red
        0, 0, 250, 255,     // red, nearer the opaque red
        40, 40, 40, 128,    // dark gray at half opacity: visible, nearer the dark gray than clear black
    };
    std::vector<BYTE> indices(4);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), bgra.data(), 0, {}, Format(GUID_WICPixelFormat8bppIndexed),
                            indices.data(), 0, palette, 4, 1),
              S_OK);
    EXPECT_EQ(indices, (std::vector<BYTE>{2, 1, 0, 3}));

    const std::vector<WICColor> opaque = {0xFF000000u, 0xFFFFFFFFu};
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), bgra.data(), 0, {}, Format(GUID_WICPixelFormat8bppIndexed),
                            indices.data(), 0, opaque, 1, 1),
              S_OK);
    EXPECT_EQ(indices[0], 1);
}

TEST(PixelConverter, PackedAndSubByteFormatsHoldTheirLayout)
{
    const std::vector<BYTE> white = {255, 255, 255, 255, 0, 0, 255, 255};
    struct Case {
        GUID format;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {GUID_WICPixelFormat16bppBGR565, {0xFF, 0xFF, 0x00, 0xF8}},
        {GUID_WICPixelFormat16bppBGR555, {0xFF, 0x7F, 0x00, 0x7C}},
        {GUID_WICPixelFormat16bppBGRA5551, {0xFF, 0xFF, 0x00, 0xFC}},
        {GUID_WICPixelFormat32bppBGR101010, {0xFF, 0xFF, 0xFF, 0x3F, 0x00, 0x00, 0xF0, 0x3F}},
        {GUID_WICPixelFormat32bppRGBA1010102, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0xC0}},
        {GUID_WICPixelFormatBlackWhite, {0x80}},
        {GUID_WICPixelFormat4bppGray, {0xF4}}, // red is 0.299 of white
    };
    for (const Case& c : cases) {
        const PixelFormatDescription& format = Format(c.format);
        std::vector<BYTE> packed(c.bytes.size());
        ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), white.data(), 0, {}, format, packed.data(), 0, {}, 2, 1), S_OK);
        EXPECT_EQ(packed, c.bytes) << format.name;
    }
}

TEST(PixelConverter, FloatFormatsHoldLinearLight)
{
    const std::vector<BYTE> middleGray = {188, 188, 188, 255};
    std::vector<BYTE> linear(16);
    ASSERT_EQ(ConvertPixels(Format(GUID_WICPixelFormat32bppBGRA), middleGray.data(), 0, {}, Format(GUID_WICPixelFormat128bppRGBAFloat),
                            linear.data(), 0, {}, 1, 1),
              S_OK);
    float red = 0.0f;
    std::memcpy(&red, linear.data(), 4);
    EXPECT_NEAR(red, 0.5f, 0.005f);
}

TEST(PixelConverter, QuantisingFindsTheColoursOfAFewColourImage)
{
    const std::vector<BYTE> bgra = {0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 0};
    std::vector<WICColor> palette;
    ASSERT_EQ(QuantizePixels(Format(GUID_WICPixelFormat32bppBGRA), bgra.data(), 0, {}, 4, 1, 16, palette), S_OK);
    std::sort(palette.begin(), palette.end());
    EXPECT_EQ(palette, (std::vector<WICColor>{0x00000000u, 0xFF00FF00u, 0xFFFF0000u}));
}

TEST(PixelConverter, FormatsWithoutPixelsAreRefused)
{
    const PixelFormatDescription& none = Format(GUID_WICPixelFormatDontCare);
    const PixelFormatDescription& bgra = Format(GUID_WICPixelFormat32bppBGRA);
    BYTE bytes[4] = {};
    EXPECT_FALSE(CanConvert(none, bgra));
    EXPECT_TRUE(CanConvert(bgra, Format(GUID_WICPixelFormat8bppIndexed)));
    EXPECT_EQ(ConvertPixels(none, bytes, 4, {}, bgra, bytes, 4, {}, 1, 1), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
}

} // namespace
} // namespace StandIn::Wic
