// The memory plan of a bitmap: WIC's stride and the byte counts, computed without overflow.
#pragma once

#include "formats/PixelFormatTable.h"

#include <wincodec.h>

namespace StandIn::Wic {

struct BitmapLayout {
    const PixelFormatDescription* format = nullptr;
    UINT width = 0;
    UINT height = 0;
    UINT rowBytes = 0; // bytes holding one row's pixels
    UINT stride = 0;   // rowBytes rounded up to a multiple of 4
    UINT size = 0;     // stride * height

    // E_INVALIDARG for a zero width or height, WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT for DontCare and
    // unknown GUIDs, WINCODEC_ERR_VALUEOVERFLOW when a row or the whole does not fit the limits.
    static HRESULT Plan(UINT width, UINT height, REFWICPixelFormatGUID format, BitmapLayout& layout);

};

// Bytes from the first byte of a block of rows to the end of its last row.
UINT64 SpanBytes(UINT64 stride, UINT64 rowBytes, UINT rows);

// Bytes that hold width pixels starting at pixel x of a row (sub-byte formats start mid-byte).
UINT64 RegionRowBytes(const PixelFormatDescription& format, UINT x, UINT width);

// The region a caller names: the whole bitmap for null, else a non-empty rectangle inside it
// (E_INVALIDARG otherwise).
HRESULT ResolveRegion(const WICRect* requested, UINT width, UINT height, WICRect& region);

} // namespace StandIn::Wic
