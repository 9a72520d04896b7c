#include "SolidColorBrush.h"

#include "../CairoConversions.h"

namespace StandIn::D2D {

CairoPattern SolidPattern(const D2D1_COLOR_F& color, double opacity)
{
    const CairoColour c = ToCairo(color, opacity);
    return CairoPattern(cairo_pattern_create_rgba(c.red, c.green, c.blue, c.alpha));
}

void SolidColorBrush::SetColor(const D2D1_COLOR_F* color)
{
    if (color != nullptr)
        m_color = *color;
}

CairoPattern SolidColorBrush::Pattern() const { return SolidPattern(m_color, Opacity()); }

} // namespace StandIn::D2D
