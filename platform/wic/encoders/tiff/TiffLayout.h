// How each pixel format the TIFF container writes is stored in a TIFF directory.
#pragma once

#include <tiff.h>
#include <wincodec.h>

#include <cstdint>

namespace StandIn::Wic {

struct TiffLayout {
    WICPixelFormatGUID format;
    std::uint16_t samplesPerPixel;
    std::uint16_t bitsPerSample;
    std::uint16_t photometric;
    std::uint16_t sampleFormat;
    std::uint16_t extraSample;  // EXTRASAMPLE_* of the last sample, or 0 when there is no alpha
    bool swapRedAndBlue;        // the source stores blue first; TIFF stores red first

    UINT BitsPerPixel() const { return static_cast<UINT>(samplesPerPixel) * bitsPerSample; }
    // One bit per pixel: the only images the facsimile and run-length compressions take.
    bool IsBilevel() const { return BitsPerPixel() == 1; }
    bool IsIndexed() const { return photometric == PHOTOMETRIC_PALETTE; }
};

// The layout of a format the TIFF container writes as it is, or null.
const TiffLayout* FindTiffLayout(REFWICPixelFormatGUID format);

// The format written for a requested one: the request itself when TIFF stores it, else the
// nearest format that keeps its colour model, depth and alpha.
WICPixelFormatGUID NearestTiffFormat(REFWICPixelFormatGUID requested);

} // namespace StandIn::Wic
