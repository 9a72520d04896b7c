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

// A format a container does not write, and the one it writes in its place.
struct FormatSubstitute {
    WICPixelFormatGUID requested;
    WICPixelFormatGUID written;
};

// For containers that list their substitutes: what the table writes for a request it names, else
// the fallback.
WICPixelFormatGUID SubstituteOf(REFWICPixelFormatGUID requested, std::span<const FormatSubstitute> substitutes,
                                REFWICPixelFormatGUID fallback);

} // namespace StandIn::Wic
