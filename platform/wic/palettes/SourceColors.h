// The colours of a bitmap source's pixels, for quantisation.
#pragma once

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

// One 0xAARRGGBB colour per pixel, row by row, colour channels not premultiplied. Reads indexed
// (through the source's palette) and unsigned gray, RGB and BGR formats with or without alpha;
// other formats are WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT.
HRESULT ReadSourceColors(IWICBitmapSource* source, std::vector<WICColor>& colors);

} // namespace StandIn::Wic
