// JPEG (JFIF and Adobe), through libjpeg-turbo.
#pragma once

#include "decoders/DecodedImage.h"

#include <span>

namespace StandIn::Wic {

// Gray, colour and CMYK images, baseline or progressive; one frame.
HRESULT ReadJpeg(std::span<const BYTE> file, DecodedImage& image);

} // namespace StandIn::Wic
