#include "encoders/gif/GifPalette.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace StandIn::Wic {

namespace {

constexpr std::size_t MaximumColors = 256;
constexpr unsigned OpaqueAlphaThreshold = 0x80;

bool IsTransparent(WICColor color)
{
    return (color >> 24) < OpaqueAlphaThreshold;
}

GifColorType ToGifColor(WICColor color)
{
    return GifColorType{static_cast<GifByteType>(color >> 16), static_cast<GifByteType>(color >> 8),
                        static_cast<GifByteType>(color)};
}

// GIF colour tables hold 2, 4, ..., 256 entries.
std::size_t TableSize(std::size_t entries)
{
    return std::bit_ceil(std::clamp<std::size_t>(entries, 2, MaximumColors));
}

} // namespace

GifPalette::GifPalette(std::span<const WICColor> palette, unsigned usedEntries)
{
    const std::span<const WICColor> colors = palette.first(std::min(palette.size(), MaximumColors));
    m_colors.resize(TableSize(std::max<std::size_t>(colors.size(), usedEntries)), GifColorType{0, 0, 0});
    std::transform(colors.begin(), colors.end(), m_colors.begin(), ToGifColor);
    std::iota(m_indexMap.begin(), m_indexMap.end(), GifByteType{0});

    for (std::size_t index = 0; index < colors.size(); ++index) {
        if (!IsTransparent(colors[index]))
            continue;
        if (!m_transparentIndex)
            m_transparentIndex = static_cast<GifByteType>(index);
        m_indexMap[index] = *m_transparentIndex;
    }
}

ColorMapObject GifPalette::ColorMap()
{
    const int count = static_cast<int>(m_colors.size());
    return ColorMapObject{count, std::countr_zero(static_cast<unsigned>(count)), false, m_colors.data()};
}

} // namespace StandIn::Wic
