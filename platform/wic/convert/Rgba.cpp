#include "convert/Rgba.h"

#include "convert/Transfer.h"
#include "palettes/PaletteData.h"

namespace StandIn::Wic {

WICColor ToColour(const Rgba& pixel) noexcept
{
    return PackColor(ToUnsigned(pixel.a, 255), ToUnsigned(pixel.r, 255), ToUnsigned(pixel.g, 255), ToUnsigned(pixel.b, 255));
}

Rgba FromColour(WICColor colour) noexcept
{
    const auto channel = [colour](unsigned shift) { return static_cast<float>((colour >> shift) & 0xFFu) / 255.0f; };
    return Rgba{channel(16), channel(8), channel(0), channel(24)};
}

} // namespace StandIn::Wic
