// Sizes are computed in 64 bits and checked against the limits before anything is allocated.
#include "bitmaps/BitmapLayout.h"

#include <limits>

namespace StandIn::Wic {
namespace {

// Every pixel must be addressable by a WICRect, and every byte count fits the 32-bit counts of
// CopyPixels and IWICBitmapLock::GetDataPointer.
constexpr UINT64 largestSide = std::numeric_limits<INT>::max();
constexpr UINT64 largestSize = std::numeric_limits<UINT>::max();

} // namespace

HRESULT BitmapLayout::Plan(UINT width, UINT height, REFWICPixelFormatGUID format, BitmapLayout& layout)
{
    if (width == 0 || height == 0)
        return E_INVALIDARG;
    const PixelFormatDescription* description = FindPixelFormatDescription(format);
    if (description == nullptr || description->bitsPerPixel == 0)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (width > largestSide || height > largestSide)
        return WINCODEC_ERR_VALUEOVERFLOW;
    const UINT64 stride = DefaultStride(*description, width);
    const UINT64 size = stride * height;
    if (stride == 0 || size > largestSize)
        return WINCODEC_ERR_VALUEOVERFLOW;
    layout = {description, width, height, static_cast<UINT>(RowBytes(*description, width)), static_cast<UINT>(stride),
              static_cast<UINT>(size)};
    return S_OK;
}

UINT64 SpanBytes(UINT64 stride, UINT64 rowBytes, UINT rows)
{
    return rows == 0 ? 0 : stride * (rows - 1) + rowBytes;
}

UINT64 RegionRowBytes(const PixelFormatDescription& format, UINT x, UINT width)
{
    const UINT64 firstBit = UINT64{x} * format.bitsPerPixel;
    const UINT64 endBit = firstBit + UINT64{width} * format.bitsPerPixel;
    return (endBit + 7) / 8 - firstBit / 8;
}

HRESULT ResolveRegion(const WICRect* requested, UINT width, UINT height, WICRect& region)
{
    if (requested == nullptr) {
        region = {0, 0, static_cast<INT>(width), static_cast<INT>(height)};
        return S_OK;
    }
    const WICRect& r = *requested;
    if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0)
        return E_INVALIDARG;
    if (INT64{r.X} + r.Width > INT64{width} || INT64{r.Y} + r.Height > INT64{height})
        return E_INVALIDARG;
    region = r;
    return S_OK;
}

} // namespace StandIn::Wic
