#include "LinearGradientBrush.h"

namespace StandIn::D2D {

CairoPattern LinearGradientBrush::Pattern() const
{
    const auto& p = Gradient();
    CairoPattern gradient(cairo_pattern_create_linear(p.startPoint.x, p.startPoint.y, p.endPoint.x, p.endPoint.y));
    Stops().Describe(gradient.get(), Opacity());
    return gradient;
}

} // namespace StandIn::D2D
