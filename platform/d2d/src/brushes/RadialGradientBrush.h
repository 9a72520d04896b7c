// A brush that paints a gradient outward from an ellipse's origin.
#pragma once

#include "GradientBrush.h"

namespace StandIn::D2D {

class RadialGradientBrush final
    : public GradientBrush<ID2D1RadialGradientBrush, D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES> {
public:
    RadialGradientBrush(ID2D1Factory* factory, const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& properties,
                        const D2D1_BRUSH_PROPERTIES* brushProperties, GradientStopCollection& stops) noexcept
        : GradientBrush(factory, properties, brushProperties, stops)
    {
    }

    void SetCenter(D2D1_POINT_2F center) override { Gradient().center = center; }
    void SetGradientOriginOffset(D2D1_POINT_2F offset) override { Gradient().gradientOriginOffset = offset; }
    void SetRadiusX(FLOAT radiusX) override { Gradient().radiusX = radiusX; }
    void SetRadiusY(FLOAT radiusY) override { Gradient().radiusY = radiusY; }
    D2D1_POINT_2F GetCenter() const override { return Gradient().center; }
    D2D1_POINT_2F GetGradientOriginOffset() const override { return Gradient().gradientOriginOffset; }
    FLOAT GetRadiusX() const override { return Gradient().radiusX; }
    FLOAT GetRadiusY() const override { return Gradient().radiusY; }

private:
    // Drawn in the unit circle's space, scaled to the ellipse; a flat ellipse paints the last stop.
    CairoPattern Pattern() const override;
};

} // namespace StandIn::D2D
