// The hub format every pixel conversion passes through.
#pragma once

namespace StandIn::Wic {

// Red, green and blue on the sRGB curve with 0..1 as the visible range (values outside it survive
// between wide formats), and straight (not premultiplied) alpha.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

} // namespace StandIn::Wic
