// A brush that paints a gradient along a line.
#pragma once

#include "GradientBrush.h"

namespace StandIn::D2D {

class LinearGradientBrush final
    : public GradientBrush<ID2D1LinearGradientBrush, D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES> {
public:
    LinearGradientBrush(ID2D1Factory* factory, const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& properties,
                        const D2D1_BRUSH_PROPERTIES* brushProperties, GradientStopCollection& stops) noexcept
        : GradientBrush(factory, properties, brushProperties, stops)
    {
    }

    void SetStartPoint(D2D1_POINT_2F startPoint) override { Gradient().startPoint = startPoint; }
    void SetEndPoint(D2D1_POINT_2F endPoint) override { Gradient().endPoint = endPoint; }
    D2D1_POINT_2F GetStartPoint() const override { return Gradient().startPoint; }
    D2D1_POINT_2F GetEndPoint() const override { return Gradient().endPoint; }

private:
    CairoPattern Pattern() const override;
};

} // namespace StandIn::D2D
