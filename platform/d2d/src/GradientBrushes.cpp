#include "GradientBrushes.h"

#include "SolidColorBrush.h"

namespace StandIn::D2D {
namespace {

void GiveStops(const Reference<GradientStopCollection>& stops, ID2D1GradientStopCollection** out)
{
    if (out != nullptr)
        *out = Reference<GradientStopCollection>(stops).Detach();
}

} // namespace

void LinearGradientBrush::GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const
{
    GiveStops(m_stops, gradientStopCollection);
}

CairoPattern LinearGradientBrush::Pattern() const
{
    const auto& p = m_properties;
    CairoPattern gradient(cairo_pattern_create_linear(p.startPoint.x, p.startPoint.y, p.endPoint.x, p.endPoint.y));
    m_stops->Describe(gradient.get(), Opacity());
    return gradient;
}

void RadialGradientBrush::GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const
{
    GiveStops(m_stops, gradientStopCollection);
}

CairoPattern RadialGradientBrush::Pattern() const
{
    const auto& p = m_properties;
    if (!(p.radiusX > 0.0f) || !(p.radiusY > 0.0f))
        return SolidPattern(m_stops->LastColor(), Opacity());
    CairoPattern gradient(cairo_pattern_create_radial(p.gradientOriginOffset.x / p.radiusX,
                                                      p.gradientOriginOffset.y / p.radiusY, 0.0, 0.0, 0.0, 1.0));
    m_stops->Describe(gradient.get(), Opacity());
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1.0 / p.radiusX, 1.0 / p.radiusY);
    cairo_matrix_translate(&toUnit, -p.center.x, -p.center.y);
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    return gradient;
}

} // namespace StandIn::D2D
