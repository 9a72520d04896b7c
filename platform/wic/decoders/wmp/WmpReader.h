// JPEG XR (Windows Media Photo), through jxrlib.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// One frame, in the pixel format the file stores when that is a WIC format.
HRESULT ReadWmp(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
