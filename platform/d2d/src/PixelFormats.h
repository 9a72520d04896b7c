// The pixel formats this stand-in draws from and into.
#pragma once

#include "Cairo.h"

#include <d2d1.h>

namespace StandIn::D2D {

// A bitmap format Direct2D supports, with its Cairo counterpart. Cairo keeps 32-bit pixels as
// premultiplied B, G, R, A bytes (little-endian ARGB32), so R8G8B8A8 needs its red and blue swapped.
struct BitmapFormat {
    D2D1_PIXEL_FORMAT pixelFormat;
    UINT32 bytesPerPixel;
    cairo_format_t cairoFormat;
    bool swapRedBlue;
};

// The format of that description (with DXGI_FORMAT_UNKNOWN and D2D1_ALPHA_MODE_UNKNOWN taken from
// the fallback), or null when Direct2D does not support it.
const BitmapFormat* FindBitmapFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT fallback);

// The same with `own` as the fallback, but only when the description comes to `own` itself: the
// format of pixels that are taken as they are, unconverted.
const BitmapFormat* FindOwnFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT own);

bool operator==(const D2D1_PIXEL_FORMAT& a, const D2D1_PIXEL_FORMAT& b) noexcept;

// The bytes of one row of width pixels that Cairo accepts for the format (a multiple of 4).
UINT32 CairoStride(const BitmapFormat& format, UINT32 width);

// The pixels a render target draws into.
struct PixelView {
    BYTE* data = nullptr;
    UINT32 stride = 0;
    UINT32 width = 0;
    UINT32 height = 0;
};

// Resolution as the caller gives it: 0 by 0 means 96; otherwise both must be finite and positive.
bool ResolveDpi(FLOAT dpiX, FLOAT dpiY, FLOAT& resolvedX, FLOAT& resolvedY);

inline constexpr FLOAT DefaultDpi = 96.0f;

// The largest width or height of a Direct2D bitmap of this stand-in.
inline constexpr UINT32 MaximumBitmapSize = 16384;

} // namespace StandIn::D2D
