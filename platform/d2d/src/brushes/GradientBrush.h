// What both gradient brushes share: their gradient's properties and a reference to their stops.
#pragma once

#include "Brush.h"
#include "GradientStopCollection.h"

namespace StandIn::D2D {

// Instances: the linear and the radial brush, each with its own properties.
template <class Interface, class Properties>
class GradientBrush : public Brush<Interface> {
public:
    void GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const override;

protected:
    GradientBrush(ID2D1Factory* factory, const Properties& properties, const D2D1_BRUSH_PROPERTIES* brushProperties,
                  GradientStopCollection& stops) noexcept;

    Properties& Gradient() noexcept { return m_properties; }
    const Properties& Gradient() const noexcept { return m_properties; }
    const GradientStopCollection& Stops() const noexcept { return *m_stops; }

private:
    Properties m_properties;
    Reference<GradientStopCollection> m_stops;
};

extern template class GradientBrush<ID2D1LinearGradientBrush, D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES>;
extern template class GradientBrush<ID2D1RadialGradientBrush, D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES>;

} // namespace StandIn::D2D
