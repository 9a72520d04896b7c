// The colour table of one GIF image, made from a frame's palette.
#pragma once

#include <gif_lib.h>
#include <wincodec.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace StandIn::Wic {

// GIF keeps one fully transparent colour per image: palette entries under half opacity become
// transparent and are folded into the first of them; the rest are written opaque. The table is
// padded with black to a power of two that also covers every index the pixels use.
class GifPalette {
public:
    GifPalette(std::span<const WICColor> palette, unsigned usedEntries);

    // Refers to this object's colours; giflib copies them when it writes the table.
    ColorMapObject ColorMap();
    std::optional<GifByteType> TransparentIndex() const { return m_transparentIndex; }
    // The index written for a palette index.
    GifByteType Map(GifByteType index) const { return m_indexMap[index]; }

private:
    std::vector<GifColorType> m_colors;
    std::optional<GifByteType> m_transparentIndex;
    std::array<GifByteType, 256> m_indexMap{};
};

} // namespace StandIn::Wic
