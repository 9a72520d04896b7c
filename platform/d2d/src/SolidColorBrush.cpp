#include "SolidColorBrush.h"

#include <algorithm>

namespace StandIn::D2D {
namespace {

double Unit(FLOAT value) { return std::clamp(static_cast<double>(value), 0.0, 1.0); }

} // namespace

CairoPattern SolidPattern(const D2D1_COLOR_F& color, double opacity)
{
    return CairoPattern(
        cairo_pattern_create_rgba(Unit(color.r), Unit(color.g), Unit(color.b), Unit(color.a) * opacity));
}

void SolidColorBrush::SetColor(const D2D1_COLOR_F* color)
{
    if (color != nullptr)
        m_color = *color;
}

CairoPattern SolidColorBrush::Pattern() const { return SolidPattern(m_color, Opacity()); }

} // namespace StandIn::D2D
