#include "RadialGradientBrush.h"

#include "SolidColorBrush.h"

namespace StandIn::D2D {

CairoPattern RadialGradientBrush::Pattern() const
{
    const auto& p = Gradient();
    if (!(p.radiusX > 0.0f) || !(p.radiusY > 0.0f))
        return SolidPattern(Stops().LastColor(), Opacity());
    CairoPattern gradient(cairo_pattern_create_radial(p.gradientOriginOffset.x / p.radiusX,
                                                      p.gradientOriginOffset.y / p.radiusY, 0.0, 0.0, 0.0, 1.0));
    Stops().Describe(gradient.get(), Opacity());
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1.0 / p.radiusX, 1.0 / p.radiusY);
    cairo_matrix_translate(&toUnit, -p.center.x, -p.center.y);
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    return gradient;
}

} // namespace StandIn::D2D
