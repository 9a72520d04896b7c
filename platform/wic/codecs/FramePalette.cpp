#include "codecs/FramePalette.h"

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr WICColor opaqueBlack = 0xFF000000u;

UINT HighestIndex(const FrameImage& frame, UINT bitsPerPixel)
{
    UINT highest = 0;
    const UINT mask = (1u << bitsPerPixel) - 1;
    for (UINT y = 0; y < frame.height; ++y) {
        const BYTE* row = frame.pixels.data() + std::size_t{y} * frame.stride;
        for (UINT x = 0; x < frame.width; ++x) {
            const UINT64 bit = UINT64{x} * bitsPerPixel;
            highest = std::max(highest, (row[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & mask);
        }
    }
    return highest;
}

} // namespace

std::vector<WICColor> FramePalette(const FrameImage& frame, UINT bitsPerPixel)
{
    const std::size_t reachable = std::size_t{1} << bitsPerPixel;
    std::vector<WICColor> palette(frame.palette.begin(),
                                  frame.palette.begin() + static_cast<std::ptrdiff_t>(std::min(frame.palette.size(), reachable)));
    const std::size_t used = std::size_t{HighestIndex(frame, bitsPerPixel)} + 1;
    if (palette.size() < used)
        palette.resize(used, opaqueBlack);
    return palette;
}

} // namespace StandIn::Wic
