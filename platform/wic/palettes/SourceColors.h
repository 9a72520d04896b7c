// The colours of a bitmap source's pixels, for quantisation.
#pragma once

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

// One straight 0xAARRGGBB colour per pixel, row by row, whatever the source's format (an indexed
// source through its palette).
HRESULT ReadSourceColors(IWICBitmapSource* source, std::vector<WICColor>& colors);

} // namespace StandIn::Wic
