#include "GradientStopCollection.h"

#include "../CairoConversions.h"

#include <algorithm>

namespace StandIn::D2D {
HRESULT GradientStopCollection::Create(ID2D1Factory* factory, const D2D1_GRADIENT_STOP* stops, UINT32 count,
                                       D2D1_GAMMA gamma, D2D1_EXTEND_MODE extendMode,
                                       ID2D1GradientStopCollection** collection)
{
    if (stops == nullptr || count == 0 || gamma > D2D1_GAMMA_1_0 || extendMode > D2D1_EXTEND_MODE_MIRROR)
        return E_INVALIDARG;
    std::vector<D2D1_GRADIENT_STOP> sorted(stops, stops + count);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const D2D1_GRADIENT_STOP& a, const D2D1_GRADIENT_STOP& b) { return a.position < b.position; });
    *collection = new GradientStopCollection(factory, std::move(sorted), gamma, extendMode);
    return S_OK;
}

void GradientStopCollection::GetGradientStops(D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount) const
{
    if (gradientStops == nullptr)
        return;
    std::copy_n(m_stops.begin(), std::min<std::size_t>(gradientStopsCount, m_stops.size()), gradientStops);
}

void GradientStopCollection::Describe(cairo_pattern_t* gradient, double opacity) const
{
    for (const D2D1_GRADIENT_STOP& stop : m_stops) {
        const CairoColour c = ToCairo(stop.color, opacity);
        cairo_pattern_add_color_stop_rgba(gradient, stop.position, c.red, c.green, c.blue, c.alpha);
    }
    cairo_pattern_set_extend(gradient, ToCairo(m_extendMode));
}

} // namespace StandIn::D2D
