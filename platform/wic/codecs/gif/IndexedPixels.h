// Reading palette indices out of packed indexed rows.
#pragma once

#include <gif_lib.h>
#include <wincodec.h>

namespace StandIn::Wic {

// The palette index of pixel x of a row packed most significant bits first.
inline GifByteType PackedIndex(const BYTE* row, UINT x, UINT bitsPerPixel)
{
    const UINT bit = x * bitsPerPixel;
    const UINT shift = 8 - bitsPerPixel - bit % 8;
    return static_cast<GifByteType>((row[bit / 8] >> shift) & ((1u << bitsPerPixel) - 1));
}

} // namespace StandIn::Wic
