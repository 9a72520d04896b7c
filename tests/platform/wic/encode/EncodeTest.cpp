/*
 * Builds the deterministic image the encoding tests feed in, taking its row stride from the
 * format's description.
 */
#include "EncodeTest.h"

#include <wic/formats/PixelFormatTable.h>

namespace EncodeTesting {

Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format)
{
    const StandIn::Wic::PixelFormatDescription* description = StandIn::Wic::FindPixelFormatDescription(format);
    const auto stride = static_cast<UINT>(StandIn::Wic::DefaultStride(*description, width));
    Pixels pixels{width, height, format, stride, std::vector<BYTE>(std::size_t{stride} * height)};
    for (UINT y = 0; y < height; ++y) {
        // Padding is filled too: byte 4 of row 3 is 28 + 39 + 2 = 69.
        for (UINT i = 0; i < stride; ++i)
            pixels.bytes[std::size_t{y} * stride + i] = static_cast<BYTE>(i * 7 + y * 13 + (i * y) % 5);
    }
    return pixels;
}

} // namespace EncodeTesting
