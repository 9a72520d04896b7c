// The hub format every pixel conversion passes through.
#pragma once

#include <wincodec.h>

namespace StandIn::Wic {

// Red, green and blue on the sRGB curve with 0..1 as the visible range (values outside it survive
// between wide formats), and straight (not premultiplied) alpha.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Gray is the luma of the sRGB values: Rec. 601 weights (0.299, 0.587, 0.114) in 65536ths, whose
// sum is the whole.
struct LumaWeights {
    static constexpr unsigned Red = 19595;
    static constexpr unsigned Green = 38470;
    static constexpr unsigned Blue = 7471;
    static constexpr unsigned Shift = 16;
};
static_assert(LumaWeights::Red + LumaWeights::Green + LumaWeights::Blue == 1u << LumaWeights::Shift);

// The pixel as a straight 8-bit colour (0xAARRGGBB), each channel rounded and clamped.
WICColor ToColour(const Rgba& pixel) noexcept;

// A colour's pixel.
Rgba FromColour(WICColor colour) noexcept;

} // namespace StandIn::Wic
