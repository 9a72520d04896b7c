// The compression a TIFF frame is written with, chosen from the frame's options.
#pragma once

#include "encoders/tiff/TiffLayout.h"

#include <cstdint>

namespace StandIn::Wic {

struct TiffCompression {
    std::uint16_t scheme = 0;            // COMPRESSION_*
    bool horizontalDifferencing = false; // PREDICTOR_HORIZONTAL
    int deflateLevel = 0;                // for the deflate scheme only

    // The scheme for a WICTiffCompressionOption: DontCare picks CCITT group 4 for bilevel images
    // and LZW for the rest; CCITT3, CCITT4 and RLE (PackBits) take bilevel images only and fail
    // with WINCODEC_ERR_UNSUPPORTEDOPERATION for others. CompressionQuality 0..1 sets the
    // deflate level of ZIP from fastest to smallest.
    static HRESULT Choose(WICTiffCompressionOption method, double quality, const TiffLayout& layout,
                          TiffCompression& chosen);
};

} // namespace StandIn::Wic
