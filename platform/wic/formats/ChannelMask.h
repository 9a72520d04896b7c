// Where each channel of a pixel format lies in one pixel.
#pragma once

#include "formats/PixelFormatTable.h"

#include <vector>

namespace StandIn::Wic {

// The bits of one channel, counted from the least significant bit of the pixel read as a
// little-endian number of (bitsPerPixel + 7) / 8 bytes.
struct ChannelBits {
    UINT offset;
    UINT width;
};

// The bits of channel index (index < channelCount), in the order the format names its channels.
ChannelBits FindChannelBits(const PixelFormatDescription& format, UINT index);

// The channel's mask as IWICPixelFormatInfo::GetChannelMask reports it: one byte per pixel byte,
// little-endian, with the channel's bits set.
std::vector<BYTE> ChannelMask(const PixelFormatDescription& format, UINT index);

} // namespace StandIn::Wic
