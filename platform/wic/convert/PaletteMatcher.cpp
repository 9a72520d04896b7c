#include "convert/PaletteMatcher.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace StandIn::Wic {
namespace {

constexpr unsigned visibleAlpha = 0x80;

int Channel(WICColor colour, unsigned shift) { return static_cast<int>((colour >> shift) & 0xFFu); }

bool IsTransparent(WICColor colour) { return static_cast<unsigned>(Channel(colour, 24)) < visibleAlpha; }

unsigned Square(int difference) { return static_cast<unsigned>(difference * difference); }

// Colour first, opacity only between equal colours.
std::pair<unsigned, unsigned> Distance(WICColor a, WICColor b)
{
    unsigned colour = 0;
    for (const unsigned shift : {16u, 8u, 0u})
        colour += Square(Channel(a, shift) - Channel(b, shift));
    return {colour, Square(Channel(a, 24) - Channel(b, 24))};
}

} // namespace

PaletteMatcher::PaletteMatcher(std::span<const WICColor> palette)
    : m_palette(palette), m_hasTransparent(std::any_of(palette.begin(), palette.end(), IsTransparent)),
      m_hasVisible(!std::all_of(palette.begin(), palette.end(), IsTransparent))
{
}

UINT PaletteMatcher::Match(WICColor colour)
{
    const auto known = m_seen.find(colour);
    if (known != m_seen.end())
        return known->second;
    const UINT index = Search(colour);
    m_seen.emplace(colour, index);
    return index;
}

UINT PaletteMatcher::Search(WICColor colour) const
{
    const bool transparent = IsTransparent(colour);
    const bool ownKindOnly = transparent ? m_hasTransparent : m_hasVisible;
    UINT best = 0;
    std::pair<unsigned, unsigned> bestDistance{std::numeric_limits<unsigned>::max(), std::numeric_limits<unsigned>::max()};
    for (UINT index = 0; index < m_palette.size(); ++index) {
        if (ownKindOnly && IsTransparent(m_palette[index]) != transparent)
            continue;
        const std::pair<unsigned, unsigned> distance = Distance(colour, m_palette[index]);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace StandIn::Wic
