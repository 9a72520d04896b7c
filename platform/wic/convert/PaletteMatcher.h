// Finds the palette entry nearest to a colour, remembering the colours it has seen.
#pragma once

#include <wincodec.h>

#include <span>
#include <unordered_map>

namespace StandIn::Wic {

class PaletteMatcher {
public:
    explicit PaletteMatcher(std::span<const WICColor> palette);

    // The index of the entry nearest to colour (0xAARRGGBB) by squared distance over all four
    // channels; the lowest index among equals.
    UINT Match(WICColor colour);

private:
    UINT Search(WICColor colour) const;

    std::span<const WICColor> m_palette;
    std::unordered_map<WICColor, UINT> m_seen;
};

} // namespace StandIn::Wic
