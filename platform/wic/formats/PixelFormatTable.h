// The pixel formats the imaging component knows: one row per format GUID.
#pragma once

#include <wincodec.h>

#include <span>

namespace StandIn::Wic {

// How one pixel's channels are stored.
enum class ChannelLayout {
    Indexed,      // palette indices, bitsPerPixel each, packed most significant bit first
    Gray,         // one luminance channel (BlackWhite is 1-bit Gray)
    BGR,          // blue, green, red
    RGB,          // red, green, blue
    BGRA,         // blue, green, red, alpha
    RGBA,         // red, green, blue, alpha
    BGR555,       // 16-bit word: 5 bits each of red, green, blue (blue in the low bits), top bit unused
    BGR565,       // 16-bit word: 5 red, 6 green, 5 blue (blue in the low bits)
    BGRA5551,     // 16-bit word: alpha in the top bit, then 5 each of red, green, blue
    BGR101010,    // 32-bit word: 10 bits each of red, green, blue (blue in the low bits), top 2 unused
    RGBA1010102,  // 32-bit word: 10 bits each of red, green, blue (red in the low bits), 2 bits alpha
    RGBE,         // red, green, blue mantissas and a shared exponent byte
    CMYK,         // cyan, magenta, yellow, black
    CMYKA,        // cyan, magenta, yellow, black, alpha
    Channels,     // n anonymous channels
    ChannelsAlpha // n anonymous channels, the last is alpha
};

// How each channel's value is written.
enum class ChannelEncoding {
    Unsigned, // unsigned integer of bitsPerChannel bits, 0..max
    Fixed,    // signed fixed point: 16-bit 3.13 or 32-bit 8.24 (sign, integer, fraction)
    Half,     // IEEE 754 binary16
    Float,    // IEEE 754 binary32
    Packed    // the channel widths are given by the layout (BGR565, BGR101010, RGBE, ...)
};

struct PixelFormatDescription {
    GUID guid;
    const char* name;             // the published name without "GUID_WICPixelFormat"
    UINT bitsPerPixel;
    UINT channelCount;            // as IWICPixelFormatInfo::GetChannelCount reports it
    UINT bitsPerChannel;          // 0 for packed layouts
    ChannelLayout layout;
    ChannelEncoding encoding;
    bool premultiplied;           // colour channels are multiplied by alpha
    bool hasAlpha;
    WICPixelFormatNumericRepresentation numeric;
};

// Every known format, DontCare first.
std::span<const PixelFormatDescription> PixelFormatDescriptions();

// The row of a format GUID, or null for a GUID that is no pixel format we know.
const PixelFormatDescription* FindPixelFormatDescription(REFGUID format);

// Whether the format's pixels are palette indices.
bool IsIndexed(const PixelFormatDescription& format) noexcept;

// Bytes in one row of width pixels (rounded up to whole bytes), or 0 on overflow.
UINT64 RowBytes(const PixelFormatDescription& format, UINT width);

// WIC's stride: the row bytes rounded up to a multiple of 4; 0 on overflow.
UINT64 DefaultStride(const PixelFormatDescription& format, UINT width);

} // namespace StandIn::Wic
