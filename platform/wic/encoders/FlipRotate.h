// Rotates and flips whole pixels, for containers that apply a BitmapTransform option.
#pragma once

#include <wincodec.h>

#include <span>
#include <vector>

namespace StandIn::Wic {

struct TransformedPixels {
    UINT width = 0;
    UINT height = 0;
    UINT stride = 0;
    std::vector<BYTE> pixels;
};

// WICBitmapTransformOptions: a clockwise rotation by 0, 90, 180 or 270 degrees, then the
// horizontal and vertical flips. Pixels are whole bytes; rows come out packed.
TransformedPixels FlipRotate(std::span<const BYTE> pixels, UINT stride, UINT width, UINT height, UINT bytesPerPixel,
                             UINT options);

} // namespace StandIn::Wic
