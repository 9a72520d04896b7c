#include "encoders/FramePalette.h"

#include "formats/PackedSample.h"

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr WICColor opaqueBlack = 0xFF000000u;

} // namespace

UINT HighestIndex(const FrameImage& frame, UINT bitsPerPixel)
{
    UINT highest = 0;
    for (UINT y = 0; y < frame.height; ++y) {
        const BYTE* row = frame.Row(y);
        for (UINT x = 0; x < frame.width; ++x)
            highest = std::max(highest, PackedSample(row, x, bitsPerPixel));
    }
    return highest;
}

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
