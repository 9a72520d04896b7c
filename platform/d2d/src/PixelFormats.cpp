#include "PixelFormats.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace StandIn::D2D {
namespace {

// The formats Direct2D bitmaps take, in its documentation's order.
const BitmapFormat bitmapFormats[] = {
    {{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, 4, CAIRO_FORMAT_ARGB32, false},
    {{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, 4, CAIRO_FORMAT_RGB24, false},
    {{DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, 4, CAIRO_FORMAT_ARGB32, true},
    {{DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, 4, CAIRO_FORMAT_RGB24, true},
    {{DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, 1, CAIRO_FORMAT_A8, false},
    {{DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT}, 1, CAIRO_FORMAT_A8, false},
};

} // namespace

bool operator==(const D2D1_PIXEL_FORMAT& a, const D2D1_PIXEL_FORMAT& b) noexcept
{
    return a.format == b.format && a.alphaMode == b.alphaMode;
}

const BitmapFormat* FindBitmapFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT fallback)
{
    if (requested.format == DXGI_FORMAT_UNKNOWN)
        requested.format = fallback.format;
    if (requested.alphaMode == D2D1_ALPHA_MODE_UNKNOWN)
        requested.alphaMode = fallback.alphaMode;
    const auto found = std::find_if(std::begin(bitmapFormats), std::end(bitmapFormats),
                                    [&](const BitmapFormat& row) { return row.pixelFormat == requested; });
    return found != std::end(bitmapFormats) ? &*found : nullptr;
}

const BitmapFormat* FindOwnFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT own)
{
    const BitmapFormat* format = FindBitmapFormat(requested, own);
    return format != nullptr && format->pixelFormat == own ? format : nullptr;
}

UINT32 CairoStride(const BitmapFormat& format, UINT32 width)
{
    return static_cast<UINT32>(cairo_format_stride_for_width(format.cairoFormat, static_cast<int>(width)));
}

bool ResolveDpi(FLOAT dpiX, FLOAT dpiY, FLOAT& resolvedX, FLOAT& resolvedY)
{
    if (dpiX == 0.0f && dpiY == 0.0f) {
        resolvedX = resolvedY = DefaultDpi;
        return true;
    }
    if (!std::isfinite(dpiX) || !std::isfinite(dpiY) || dpiX <= 0.0f || dpiY <= 0.0f)
        return false;
    resolvedX = dpiX;
    resolvedY = dpiY;
    return true;
}

} // namespace StandIn::D2D
