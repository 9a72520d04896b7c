// Brushes that paint a gradient along a line or outward from an ellipse's origin.
#pragma once

#include "Brush.h"
#include "GradientStopCollection.h"

namespace StandIn::D2D {

class LinearGradientBrush final : public Brush<ID2D1LinearGradientBrush> {
public:
    LinearGradientBrush(ID2D1Factory* factory, const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& properties,
                        const D2D1_BRUSH_PROPERTIES* brushProperties, GradientStopCollection& stops) noexcept
        : Brush(factory, brushProperties), m_properties(properties),
          m_stops(Reference<GradientStopCollection>::Retain(&stops))
    {
    }

    void SetStartPoint(D2D1_POINT_2F startPoint) override { m_properties.startPoint = startPoint; }
    void SetEndPoint(D2D1_POINT_2F endPoint) override { m_properties.endPoint = endPoint; }
    D2D1_POINT_2F GetStartPoint() const override { return m_properties.startPoint; }
    D2D1_POINT_2F GetEndPoint() const override { return m_properties.endPoint; }
    void GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const override;

private:
    CairoPattern Pattern() const override;

    D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES m_properties;
    Reference<GradientStopCollection> m_stops;
};

class RadialGradientBrush final : public Brush<ID2D1RadialGradientBrush> {
public:
    RadialGradientBrush(ID2D1Factory* factory, const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& properties,
                        const D2D1_BRUSH_PROPERTIES* brushProperties, GradientStopCollection& stops) noexcept
        : Brush(factory, brushProperties), m_properties(properties),
          m_stops(Reference<GradientStopCollection>::Retain(&stops))
    {
    }

    void SetCenter(D2D1_POINT_2F center) override { m_properties.center = center; }
    void SetGradientOriginOffset(D2D1_POINT_2F offset) override { m_properties.gradientOriginOffset = offset; }
    void SetRadiusX(FLOAT radiusX) override { m_properties.radiusX = radiusX; }
    void SetRadiusY(FLOAT radiusY) override { m_properties.radiusY = radiusY; }
    D2D1_POINT_2F GetCenter() const override { return m_properties.center; }
    D2D1_POINT_2F GetGradientOriginOffset() const override { return m_properties.gradientOriginOffset; }
    FLOAT GetRadiusX() const override { return m_properties.radiusX; }
    FLOAT GetRadiusY() const override { return m_properties.radiusY; }
    void GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const override;

private:
    // Drawn in the unit circle's space, scaled to the ellipse; a flat ellipse paints the last stop.
    CairoPattern Pattern() const override;

    D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES m_properties;
    Reference<GradientStopCollection> m_stops;
};

} // namespace StandIn::D2D
