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

// The pixel as a straight 8-bit colour (0xAARRGGBB), each channel rounded and clamped.
WICColor ToColour(const Rgba& pixel) noexcept;

// A colour's pixel.
Rgba FromColour(WICColor colour) noexcept;

} // namespace StandIn::Wic
