// Graphics Interchange Format, through giflib.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// Every image of the file is a frame of 8bppIndexed pixels, the size of its image descriptor.
HRESULT ReadGif(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
