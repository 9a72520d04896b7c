// Device-independent bitmaps (BMP), parsed directly.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// Core (OS/2) and info headers up to version 5; 1, 2, 4 and 8-bit palettes, uncompressed or
// run-length encoded; 16 and 32-bit pixels with or without bit fields; 24-bit pixels.
HRESULT ReadBmp(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
