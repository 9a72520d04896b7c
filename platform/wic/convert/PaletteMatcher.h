// Finds the palette entry nearest to a colour, remembering the colours it has seen.
#pragma once

#include <wincodec.h>

#include <span>
#include <unordered_map>

namespace StandIn::Wic {

class PaletteMatcher {
public:
    explicit PaletteMatcher(std::span<const WICColor> palette);

    // The index of the entry nearest to colour (straight 0xAARRGGBB). Half opacity divides colours
    // and entries into transparent and visible ones, and a colour takes an entry of its own kind
    // when the palette has one: a transparent pixel stays transparent however bright it is, and a
    // visible one keeps its colour rather than sliding to a dimmer entry whose opacity is nearer.
    // Within the kind the nearest colour wins (squared distance over red, green and blue), then
    // the nearest opacity, then the lowest index.
    UINT Match(WICColor colour);

private:
    UINT Search(WICColor colour) const;

    std::span<const WICColor> m_palette;
    bool m_hasTransparent = false;
    bool m_hasVisible = false;
    std::unordered_map<WICColor, UINT> m_seen;
};

} // namespace StandIn::Wic
