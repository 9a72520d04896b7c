// Tagged Image File Format, through libtiff.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// Every image file directory is a frame.
HRESULT ReadTiff(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
