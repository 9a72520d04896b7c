// Pango's lengths, in units of 1/PANGO_SCALE, as device-independent pixels.
#pragma once

#include <pango/pango.h>

namespace StandIn::DWrite {

constexpr double pangoUnitsPerPixel = PANGO_SCALE;

inline double Pixels(int pangoUnits)
{
    return pangoUnits / pangoUnitsPerPixel;
}

} // namespace StandIn::DWrite
