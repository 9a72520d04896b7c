// The one table of pixel formats: every published format GUID with its storage description.
#include "formats/PixelFormatTable.h"

#include <algorithm>
#include <limits>

namespace StandIn::Wic {
namespace {

using enum ChannelLayout;
using enum ChannelEncoding;

constexpr WICPixelFormatNumericRepresentation NoNumbers = WICPixelFormatNumericRepresentationUnspecified;
constexpr WICPixelFormatNumericRepresentation IndexNumbers = WICPixelFormatNumericRepresentationIndexed;
constexpr WICPixelFormatNumericRepresentation UnsignedNumbers = WICPixelFormatNumericRepresentationUnsignedInteger;
constexpr WICPixelFormatNumericRepresentation FixedNumbers = WICPixelFormatNumericRepresentationFixed;
constexpr WICPixelFormatNumericRepresentation FloatNumbers = WICPixelFormatNumericRepresentationFloat;

constexpr bool Straight = false;
constexpr bool Premultiplied = true;
constexpr bool Opaque = false;
constexpr bool Alpha = true;

// guid, name, bits per pixel, channels, bits per channel, layout, encoding, premultiplied, alpha, numbers.
// Padded formats (32bppBGR, 64bppRGB, 128bppRGBFloat, ...) count only their colour channels.
constexpr PixelFormatDescription formats[] = {
    {GUID_WICPixelFormatDontCare, "DontCare", 0, 0, 0, Channels, Unsigned, Straight, Opaque, NoNumbers},

    {GUID_WICPixelFormat1bppIndexed, "1bppIndexed", 1, 1, 1, Indexed, Unsigned, Straight, Opaque, IndexNumbers},
    {GUID_WICPixelFormat2bppIndexed, "2bppIndexed", 2, 1, 2, Indexed, Unsigned, Straight, Opaque, IndexNumbers},
    {GUID_WICPixelFormat4bppIndexed, "4bppIndexed", 4, 1, 4, Indexed, Unsigned, Straight, Opaque, IndexNumbers},
    {GUID_WICPixelFormat8bppIndexed, "8bppIndexed", 8, 1, 8, Indexed, Unsigned, Straight, Opaque, IndexNumbers},

    {GUID_WICPixelFormatBlackWhite, "BlackWhite", 1, 1, 1, Gray, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat2bppGray, "2bppGray", 2, 1, 2, Gray, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat4bppGray, "4bppGray", 4, 1, 4, Gray, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat8bppGray, "8bppGray", 8, 1, 8, Gray, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat8bppAlpha, "8bppAlpha", 8, 1, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},

    {GUID_WICPixelFormat16bppBGR555, "16bppBGR555", 16, 3, 0, BGR555, Packed, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat16bppBGR565, "16bppBGR565", 16, 3, 0, BGR565, Packed, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat16bppBGRA5551, "16bppBGRA5551", 16, 4, 0, BGRA5551, Packed, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat16bppGray, "16bppGray", 16, 1, 16, Gray, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat16bppGrayFixedPoint, "16bppGrayFixedPoint", 16, 1, 16, Gray, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat16bppGrayHalf, "16bppGrayHalf", 16, 1, 16, Gray, Half, Straight, Opaque, FloatNumbers},

    {GUID_WICPixelFormat24bppBGR, "24bppBGR", 24, 3, 8, BGR, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat24bppRGB, "24bppRGB", 24, 3, 8, RGB, Unsigned, Straight, Opaque, UnsignedNumbers},

    {GUID_WICPixelFormat32bppBGR, "32bppBGR", 32, 3, 8, BGR, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat32bppBGRA, "32bppBGRA", 32, 4, 8, BGRA, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppPBGRA, "32bppPBGRA", 32, 4, 8, BGRA, Unsigned, Premultiplied, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppRGB, "32bppRGB", 32, 3, 8, RGB, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat32bppRGBA, "32bppRGBA", 32, 4, 8, RGBA, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppPRGBA, "32bppPRGBA", 32, 4, 8, RGBA, Unsigned, Premultiplied, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppGrayFloat, "32bppGrayFloat", 32, 1, 32, Gray, Float, Straight, Opaque, FloatNumbers},
    {GUID_WICPixelFormat32bppGrayFixedPoint, "32bppGrayFixedPoint", 32, 1, 32, Gray, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat32bppBGR101010, "32bppBGR101010", 32, 3, 0, BGR101010, Packed, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat32bppRGBA1010102, "32bppRGBA1010102", 32, 4, 0, RGBA1010102, Packed, Straight, Alpha, UnsignedNumbers},
    // Extended range: each colour value v stands for (v - 384) / 510.
    {GUID_WICPixelFormat32bppRGBA1010102XR, "32bppRGBA1010102XR", 32, 4, 0, RGBA1010102, Packed, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppR10G10B10A2, "32bppR10G10B10A2", 32, 4, 0, RGBA1010102, Packed, Straight, Alpha, UnsignedNumbers},
    // BT.2020 primaries with the ST.2084 transfer function.
    {GUID_WICPixelFormat32bppR10G10B10A2HDR10, "32bppR10G10B10A2HDR10", 32, 4, 0, RGBA1010102, Packed, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat32bppRGBE, "32bppRGBE", 32, 4, 0, RGBE, Packed, Straight, Opaque, FloatNumbers},
    {GUID_WICPixelFormat32bppCMYK, "32bppCMYK", 32, 4, 8, CMYK, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat40bppCMYKAlpha, "40bppCMYKAlpha", 40, 5, 8, CMYKA, Unsigned, Straight, Alpha, UnsignedNumbers},

    {GUID_WICPixelFormat48bppRGB, "48bppRGB", 48, 3, 16, RGB, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat48bppBGR, "48bppBGR", 48, 3, 16, BGR, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat48bppRGBFixedPoint, "48bppRGBFixedPoint", 48, 3, 16, RGB, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat48bppBGRFixedPoint, "48bppBGRFixedPoint", 48, 3, 16, BGR, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat48bppRGBHalf, "48bppRGBHalf", 48, 3, 16, RGB, Half, Straight, Opaque, FloatNumbers},

    {GUID_WICPixelFormat64bppRGBA, "64bppRGBA", 64, 4, 16, RGBA, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bppBGRA, "64bppBGRA", 64, 4, 16, BGRA, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bppPRGBA, "64bppPRGBA", 64, 4, 16, RGBA, Unsigned, Premultiplied, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bppPBGRA, "64bppPBGRA", 64, 4, 16, BGRA, Unsigned, Premultiplied, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bppRGB, "64bppRGB", 64, 3, 16, RGB, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat64bppRGBAFixedPoint, "64bppRGBAFixedPoint", 64, 4, 16, RGBA, Fixed, Straight, Alpha, FixedNumbers},
    {GUID_WICPixelFormat64bppBGRAFixedPoint, "64bppBGRAFixedPoint", 64, 4, 16, BGRA, Fixed, Straight, Alpha, FixedNumbers},
    {GUID_WICPixelFormat64bppRGBFixedPoint, "64bppRGBFixedPoint", 64, 3, 16, RGB, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat64bppRGBAHalf, "64bppRGBAHalf", 64, 4, 16, RGBA, Half, Straight, Alpha, FloatNumbers},
    {GUID_WICPixelFormat64bppPRGBAHalf, "64bppPRGBAHalf", 64, 4, 16, RGBA, Half, Premultiplied, Alpha, FloatNumbers},
    {GUID_WICPixelFormat64bppRGBHalf, "64bppRGBHalf", 64, 3, 16, RGB, Half, Straight, Opaque, FloatNumbers},
    {GUID_WICPixelFormat64bppCMYK, "64bppCMYK", 64, 4, 16, CMYK, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat80bppCMYKAlpha, "80bppCMYKAlpha", 80, 5, 16, CMYKA, Unsigned, Straight, Alpha, UnsignedNumbers},

    {GUID_WICPixelFormat96bppRGBFixedPoint, "96bppRGBFixedPoint", 96, 3, 32, RGB, Fixed, Straight, Opaque, FixedNumbers},
    {GUID_WICPixelFormat96bppRGBFloat, "96bppRGBFloat", 96, 3, 32, RGB, Float, Straight, Opaque, FloatNumbers},
    {GUID_WICPixelFormat128bppRGBAFloat, "128bppRGBAFloat", 128, 4, 32, RGBA, Float, Straight, Alpha, FloatNumbers},
    {GUID_WICPixelFormat128bppPRGBAFloat, "128bppPRGBAFloat", 128, 4, 32, RGBA, Float, Premultiplied, Alpha, FloatNumbers},
    {GUID_WICPixelFormat128bppRGBFloat, "128bppRGBFloat", 128, 3, 32, RGB, Float, Straight, Opaque, FloatNumbers},
    {GUID_WICPixelFormat128bppRGBAFixedPoint, "128bppRGBAFixedPoint", 128, 4, 32, RGBA, Fixed, Straight, Alpha, FixedNumbers},
    {GUID_WICPixelFormat128bppRGBFixedPoint, "128bppRGBFixedPoint", 128, 3, 32, RGB, Fixed, Straight, Opaque, FixedNumbers},

    {GUID_WICPixelFormat24bpp3Channels, "24bpp3Channels", 24, 3, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat32bpp4Channels, "32bpp4Channels", 32, 4, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat40bpp5Channels, "40bpp5Channels", 40, 5, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat48bpp6Channels, "48bpp6Channels", 48, 6, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat56bpp7Channels, "56bpp7Channels", 56, 7, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat64bpp8Channels, "64bpp8Channels", 64, 8, 8, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat48bpp3Channels, "48bpp3Channels", 48, 3, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat64bpp4Channels, "64bpp4Channels", 64, 4, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat80bpp5Channels, "80bpp5Channels", 80, 5, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat96bpp6Channels, "96bpp6Channels", 96, 6, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat112bpp7Channels, "112bpp7Channels", 112, 7, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},
    {GUID_WICPixelFormat128bpp8Channels, "128bpp8Channels", 128, 8, 16, Channels, Unsigned, Straight, Opaque, UnsignedNumbers},

    {GUID_WICPixelFormat32bpp3ChannelsAlpha, "32bpp3ChannelsAlpha", 32, 4, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat40bpp4ChannelsAlpha, "40bpp4ChannelsAlpha", 40, 5, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat48bpp5ChannelsAlpha, "48bpp5ChannelsAlpha", 48, 6, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat56bpp6ChannelsAlpha, "56bpp6ChannelsAlpha", 56, 7, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bpp7ChannelsAlpha, "64bpp7ChannelsAlpha", 64, 8, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat72bpp8ChannelsAlpha, "72bpp8ChannelsAlpha", 72, 9, 8, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat64bpp3ChannelsAlpha, "64bpp3ChannelsAlpha", 64, 4, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat80bpp4ChannelsAlpha, "80bpp4ChannelsAlpha", 80, 5, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat96bpp5ChannelsAlpha, "96bpp5ChannelsAlpha", 96, 6, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat112bpp6ChannelsAlpha, "112bpp6ChannelsAlpha", 112, 7, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat128bpp7ChannelsAlpha, "128bpp7ChannelsAlpha", 128, 8, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
    {GUID_WICPixelFormat144bpp8ChannelsAlpha, "144bpp8ChannelsAlpha", 144, 9, 16, ChannelsAlpha, Unsigned, Straight, Alpha, UnsignedNumbers},
};

constexpr UINT64 largestRow = std::numeric_limits<UINT>::max();

} // namespace

std::span<const PixelFormatDescription> PixelFormatDescriptions() { return formats; }

const PixelFormatDescription* FindPixelFormatDescription(REFGUID format)
{
    const auto found = std::find_if(std::begin(formats), std::end(formats),
                                    [&](const PixelFormatDescription& row) { return row.guid == format; });
    return found != std::end(formats) ? &*found : nullptr;
}

bool IsIndexed(const PixelFormatDescription& format) noexcept { return format.layout == ChannelLayout::Indexed; }

UINT64 RowBytes(const PixelFormatDescription& format, UINT width)
{
    const UINT64 bytes = (UINT64{width} * format.bitsPerPixel + 7) / 8;
    return bytes <= largestRow ? bytes : 0;
}

UINT64 DefaultStride(const PixelFormatDescription& format, UINT width)
{
    const UINT64 stride = (RowBytes(format, width) + 3) / 4 * 4;
    return stride <= largestRow ? stride : 0;
}

} // namespace StandIn::Wic
