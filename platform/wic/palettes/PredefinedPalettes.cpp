// Halftone palettes: a cube of evenly spaced levels per primary. The smaller ones (up to 216
// colours) also hold the 16 system colours, placed first, with duplicates removed, which gives
// 16, 35, 72, 133 and 224 colours; the 252- and 256-colour cubes hold no system colours.
#include "palettes/PredefinedPalettes.h"

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr WICColor Opaque(UINT red, UINT green, UINT blue) { return 0xFF000000u | red << 16 | green << 8 | blue; }

constexpr WICColor systemColors[] = {
    Opaque(0x00, 0x00, 0x00), Opaque(0x80, 0x00, 0x00), Opaque(0x00, 0x80, 0x00), Opaque(0x80, 0x80, 0x00),
    Opaque(0x00, 0x00, 0x80), Opaque(0x80, 0x00, 0x80), Opaque(0x00, 0x80, 0x80), Opaque(0xC0, 0xC0, 0xC0),
    Opaque(0x80, 0x80, 0x80), Opaque(0xFF, 0x00, 0x00), Opaque(0x00, 0xFF, 0x00), Opaque(0xFF, 0xFF, 0x00),
    Opaque(0x00, 0x00, 0xFF), Opaque(0xFF, 0x00, 0xFF), Opaque(0x00, 0xFF, 0xFF), Opaque(0xFF, 0xFF, 0xFF),
};

// Level i of n evenly spaced levels from 0 to 255.
UINT Level(UINT i, UINT n) { return i * 255 / (n - 1); }

std::vector<WICColor> Cube(UINT reds, UINT greens, UINT blues)
{
    std::vector<WICColor> colors;
    for (UINT r = 0; r < reds; ++r)
        for (UINT g = 0; g < greens; ++g)
            for (UINT b = 0; b < blues; ++b)
                colors.push_back(Opaque(Level(r, reds), Level(g, greens), Level(b, blues)));
    return colors;
}

std::vector<WICColor> HalftoneWithSystemColors(UINT levels)
{
    std::vector<WICColor> colors(std::begin(systemColors), std::end(systemColors));
    for (const WICColor color : Cube(levels, levels, levels))
        if (std::find(std::begin(systemColors), std::end(systemColors), color) == std::end(systemColors))
            colors.push_back(color);
    return colors;
}

std::vector<WICColor> GrayRamp(UINT levels)
{
    std::vector<WICColor> colors;
    for (UINT i = 0; i < levels; ++i)
        colors.push_back(Opaque(Level(i, levels), Level(i, levels), Level(i, levels)));
    return colors;
}

struct PredefinedPalette {
    WICBitmapPaletteType type;
    std::vector<WICColor> (*colors)();
};

const PredefinedPalette predefinedPalettes[] = {
    {WICBitmapPaletteTypeFixedBW, [] { return GrayRamp(2); }},
    {WICBitmapPaletteTypeFixedHalftone8, [] { return HalftoneWithSystemColors(2); }},
    {WICBitmapPaletteTypeFixedHalftone27, [] { return HalftoneWithSystemColors(3); }},
    {WICBitmapPaletteTypeFixedHalftone64, [] { return HalftoneWithSystemColors(4); }},
    {WICBitmapPaletteTypeFixedHalftone125, [] { return HalftoneWithSystemColors(5); }},
    {WICBitmapPaletteTypeFixedHalftone216, [] { return HalftoneWithSystemColors(6); }},
    {WICBitmapPaletteTypeFixedHalftone252, [] { return Cube(6, 7, 6); }},
    {WICBitmapPaletteTypeFixedHalftone256, [] { return Cube(8, 8, 4); }},
    {WICBitmapPaletteTypeFixedGray4, [] { return GrayRamp(4); }},
    {WICBitmapPaletteTypeFixedGray16, [] { return GrayRamp(16); }},
    {WICBitmapPaletteTypeFixedGray256, [] { return GrayRamp(256); }},
};

} // namespace

std::optional<std::vector<WICColor>> PredefinedColors(WICBitmapPaletteType type)
{
    const auto found = std::find_if(std::begin(predefinedPalettes), std::end(predefinedPalettes),
                                    [&](const PredefinedPalette& row) { return row.type == type; });
    if (found == std::end(predefinedPalettes))
        return std::nullopt;
    return found->colors();
}

} // namespace StandIn::Wic
