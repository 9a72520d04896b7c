// Colour quantisation for palettes made from a bitmap.
#pragma once

#include <wincodec.h>

#include <span>
#include <vector>

namespace StandIn::Wic {

// At most count opaque colours for the pixels (alpha is ignored): the distinct colours themselves
// when there are few enough, else the weighted means of the boxes of a median cut; none for count 0.
std::vector<WICColor> MedianCut(std::span<const WICColor> pixels, UINT count);

} // namespace StandIn::Wic
