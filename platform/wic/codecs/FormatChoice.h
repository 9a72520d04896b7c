// The nearest of the formats a container writes to the one a caller asks for.
#pragma once

#include <wincodec.h>

#include <span>

namespace StandIn::Wic {

// The requested format when the container writes it; else the writable format that loses least:
// colour over gray, alpha kept, precision kept, then the closest size, then the first listed.
// A request that is no pixel format gets the fallback.
WICPixelFormatGUID NearestOf(REFWICPixelFormatGUID requested, std::span<const WICPixelFormatGUID> writable,
                             REFWICPixelFormatGUID fallback);

} // namespace StandIn::Wic
