#include "convert/PaletteMatcher.h"

#include <limits>

namespace StandIn::Wic {
namespace {

int Channel(WICColor colour, unsigned shift) { return static_cast<int>((colour >> shift) & 0xFFu); }

unsigned Distance(WICColor a, WICColor b)
{
    unsigned sum = 0;
    for (const unsigned shift : {24u, 16u, 8u, 0u}) {
        const int difference = Channel(a, shift) - Channel(b, shift);
        sum += static_cast<unsigned>(difference * difference);
    }
    return sum;
}

} // namespace

PaletteMatcher::PaletteMatcher(std::span<const WICColor> palette) : m_palette(palette) {}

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
    UINT best = 0;
    unsigned bestDistance = std::numeric_limits<unsigned>::max();
    for (UINT index = 0; index < m_palette.size() && bestDistance != 0; ++index) {
        const unsigned distance = Distance(colour, m_palette[index]);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace StandIn::Wic
