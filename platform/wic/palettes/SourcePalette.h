// The palette of a bitmap source, read through a palette object of ours.
#pragma once

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

// The source's colours (0xAARRGGBB); the source's failure (WINCODEC_ERR_PALETTEUNAVAILABLE) when it has none.
HRESULT ReadSourcePalette(IWICBitmapSource& source, std::vector<WICColor>& colours);

} // namespace StandIn::Wic
