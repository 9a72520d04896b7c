#include "encoders/FlipRotate.h"

#include <cstring>

namespace StandIn::Wic {
namespace {

constexpr UINT rotationMask = 0x3;

struct Point {
    UINT x;
    UINT y;
};

using Unrotation = Point (*)(Point target, UINT width, UINT height);

// For each clockwise quarter turn: the source pixel that the rotation brings to a target pixel.
constexpr Unrotation unrotations[] = {
    [](Point target, UINT, UINT) { return target; },
    [](Point target, UINT, UINT height) { return Point{target.y, height - 1 - target.x}; },
    [](Point target, UINT width, UINT height) { return Point{width - 1 - target.x, height - 1 - target.y}; },
    [](Point target, UINT width, UINT) { return Point{width - 1 - target.y, target.x}; },
};

} // namespace

TransformedPixels FlipRotate(std::span<const BYTE> pixels, UINT stride, UINT width, UINT height, UINT bytesPerPixel,
                             UINT options)
{
    const UINT quarters = options & rotationMask;
    const bool flipHorizontal = (options & WICBitmapTransformFlipHorizontal) != 0;
    const bool flipVertical = (options & WICBitmapTransformFlipVertical) != 0;
    TransformedPixels result;
    result.width = quarters % 2 == 0 ? width : height;
    result.height = quarters % 2 == 0 ? height : width;
    result.stride = result.width * bytesPerPixel;
    result.pixels.resize(std::size_t{result.stride} * result.height);
    for (UINT y = 0; y < result.height; ++y) {
        BYTE* row = result.pixels.data() + std::size_t{y} * result.stride;
        for (UINT x = 0; x < result.width; ++x) {
            const Point flipped{flipHorizontal ? result.width - 1 - x : x, flipVertical ? result.height - 1 - y : y};
            const Point source = unrotations[quarters](flipped, width, height);
            std::memcpy(row + std::size_t{x} * bytesPerPixel,
                        pixels.data() + std::size_t{source.y} * stride + std::size_t{source.x} * bytesPerPixel, bytesPerPixel);
        }
    }
    return result;
}

} // namespace StandIn::Wic
