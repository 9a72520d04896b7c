// One decoded frame: its pixels in the container's native format, resolution and palette.
#pragma once

#include "bitmaps/PixelBuffer.h"
#include "palettes/PaletteData.h"

#include <optional>

namespace StandIn::Wic {

struct DecodedFrame {
    PixelBuffer pixels;
    double dpiX = 96.0;
    double dpiY = 96.0;
    std::optional<PaletteData> palette; // indexed formats

    // Zeroed pixels of the size and format. A zero size is WINCODEC_ERR_BADHEADER, a size beyond
    // the bitmap limits WINCODEC_ERR_IMAGESIZEOUTOFRANGE.
    HRESULT Allocate(UINT width, UINT height, REFWICPixelFormatGUID format);

    const BitmapLayout& Layout() const { return pixels.Layout(); }
    BYTE* Row(UINT y) const { return pixels.Data() + UINT64{y} * pixels.Layout().stride; }

    // A resolution the container states; values that are not positive leave the default.
    void SetResolution(double x, double y);

    // Turns every byte of the rows' pixels to its complement, for containers that store values
    // inverted (MinIsWhite gray, Adobe's CMYK).
    void Invert();
};

} // namespace StandIn::Wic
