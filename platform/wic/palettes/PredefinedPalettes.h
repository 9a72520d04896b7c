// The fixed palettes of WICBitmapPaletteType.
#pragma once

#include <wincodec.h>

#include <optional>
#include <vector>

namespace StandIn::Wic {

// The colours of a fixed palette type; none for Custom, MedianCut and unknown values.
std::optional<std::vector<WICColor>> PredefinedColors(WICBitmapPaletteType type);

} // namespace StandIn::Wic
