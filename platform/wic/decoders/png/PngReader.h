// Portable Network Graphics, through libpng.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// Every colour type and bit depth, interlaced or not; one frame.
HRESULT ReadPng(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
