// Row conversions between the common 8-bit formats that skip the hub (same results, faster).
#pragma once

#include <wincodec.h>

namespace StandIn::Wic {

using RowConversion = void (*)(const BYTE* source, BYTE* target, UINT width) noexcept;

// The direct conversion between two formats, or null.
RowConversion FindDirectConversion(REFWICPixelFormatGUID from, REFWICPixelFormatGUID to) noexcept;

} // namespace StandIn::Wic
