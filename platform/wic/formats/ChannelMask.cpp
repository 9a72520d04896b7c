// Channel positions: consecutive channels of bitsPerChannel bits, or the widths of a packed layout.
#include "formats/ChannelMask.h"

#include <algorithm>
#include <array>

namespace StandIn::Wic {
namespace {

struct PackedWidths {
    ChannelLayout layout;
    std::array<UINT, 4> widths;
};

// Packed layouts, channels from the least significant bits up.
constexpr PackedWidths packedLayouts[] = {
    {ChannelLayout::BGR555, {5, 5, 5, 0}},
    {ChannelLayout::BGR565, {5, 6, 5, 0}},
    {ChannelLayout::BGRA5551, {5, 5, 5, 1}},
    {ChannelLayout::BGR101010, {10, 10, 10, 0}},
    {ChannelLayout::RGBA1010102, {10, 10, 10, 2}},
    {ChannelLayout::RGBE, {8, 8, 8, 8}},
};

const PackedWidths* FindPackedLayout(ChannelLayout layout)
{
    const auto found = std::find_if(std::begin(packedLayouts), std::end(packedLayouts),
                                    [&](const PackedWidths& row) { return row.layout == layout; });
    return found != std::end(packedLayouts) ? &*found : nullptr;
}

} // namespace

ChannelBits FindChannelBits(const PixelFormatDescription& format, UINT index)
{
    const PackedWidths* packed = FindPackedLayout(format.layout);
    if (packed == nullptr)
        return {index * format.bitsPerChannel, format.bitsPerChannel};
    UINT offset = 0;
    for (UINT channel = 0; channel < index; ++channel)
        offset += packed->widths[channel];
    return {offset, packed->widths[index]};
}

std::vector<BYTE> ChannelMask(const PixelFormatDescription& format, UINT index)
{
    std::vector<BYTE> mask((format.bitsPerPixel + 7) / 8);
    const ChannelBits bits = FindChannelBits(format, index);
    for (UINT bit = bits.offset; bit < bits.offset + bits.width; ++bit)
        mask[bit / 8] |= static_cast<BYTE>(1u << (bit % 8));
    return mask;
}

} // namespace StandIn::Wic
