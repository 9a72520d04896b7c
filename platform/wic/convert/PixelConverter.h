// The pixel-conversion hub: any format of the table to any other, through straight RGBA floats on
// the sRGB curve, with direct paths for the common 8-bit pairs.
#pragma once

// Included by path relative to this header, which is also read from outside the library.
#include "../formats/PixelFormatTable.h"

#include <span>
#include <vector>

namespace StandIn::Wic {

// Whether pixels of one format can be converted to the other (every pair of formats that have pixels;
// indexed formats also need their palettes at conversion time).
bool CanConvert(const PixelFormatDescription& from, const PixelFormatDescription& to) noexcept;

// Converts width x height pixels; rows start at bit 0 and lie stride bytes apart. Palettes are
// 0xAARRGGBB: the source's for an indexed source, the target's for an indexed target (each pixel
// takes the nearest entry). Removing alpha keeps colour as stored: straight colour unchanged,
// premultiplied colour as the image over black. WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT for a format
// without pixels, WINCODEC_ERR_PALETTEUNAVAILABLE for a missing palette.
HRESULT ConvertPixels(const PixelFormatDescription& from, const BYTE* source, UINT sourceStride,
                      std::span<const WICColor> sourcePalette, const PixelFormatDescription& to, BYTE* target,
                      UINT targetStride, std::span<const WICColor> targetPalette, UINT width, UINT height);

// A palette of at most count colours for the pixels: their own colours when there are few enough,
// else a median cut; one fully transparent entry when some pixels are mostly transparent.
HRESULT QuantizePixels(const PixelFormatDescription& from, const BYTE* source, UINT sourceStride,
                       std::span<const WICColor> sourcePalette, UINT width, UINT height, UINT count,
                       std::vector<WICColor>& palette);

} // namespace StandIn::Wic
