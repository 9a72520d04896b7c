// A palette's contents as a plain value, and their transfer through IWICPalette.
#pragma once

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

// WIC palettes hold at most this many colours.
inline constexpr UINT largestPalette = 256;

// A colour (0xAARRGGBB) from its channels, 0..255 each.
constexpr WICColor PackColor(UINT alpha, UINT red, UINT green, UINT blue) noexcept
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}

struct PaletteData {
    WICBitmapPaletteType type = WICBitmapPaletteTypeCustom;
    std::vector<WICColor> colors; // 0xAARRGGBB
};

// Reads any palette through its interface.
HRESULT ReadPalette(IWICPalette* palette, PaletteData& data);

// Fills a palette: one of ours takes the type as well, any other receives the colours as a custom palette.
HRESULT WritePalette(const PaletteData& data, IWICPalette* palette);

} // namespace StandIn::Wic
