#include "GradientBrush.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D {

template <class Interface, class Properties>
GradientBrush<Interface, Properties>::GradientBrush(ID2D1Factory* factory, const Properties& properties,
                                                    const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                    GradientStopCollection& stops) noexcept
    : Brush<Interface>(factory, brushProperties), m_properties(properties),
      m_stops(Reference<GradientStopCollection>::Retain(&stops))
{
}

template <class Interface, class Properties>
void GradientBrush<Interface, Properties>::GetGradientStopCollection(
    ID2D1GradientStopCollection** gradientStopCollection) const
{
    HandOutIfGiven(gradientStopCollection, m_stops);
}

template class GradientBrush<ID2D1LinearGradientBrush, D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES>;
template class GradientBrush<ID2D1RadialGradientBrush, D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES>;

} // namespace StandIn::D2D
