// The palette an indexed frame is written with.
#pragma once

#include "encoders/ContainerCodec.h"

namespace StandIn::Wic {

// The highest palette index the frame's pixels of bitsPerPixel use.
UINT HighestIndex(const FrameImage& frame, UINT bitsPerPixel);

// The frame's palette cut to what bitsPerPixel indices can reach and, when the pixels use indices
// past its end, padded with opaque black up to the highest one, so that every pixel has an entry.
std::vector<WICColor> FramePalette(const FrameImage& frame, UINT bitsPerPixel);

} // namespace StandIn::Wic
