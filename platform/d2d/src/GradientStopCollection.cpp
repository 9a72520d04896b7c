#include "GradientStopCollection.h"

#include <algorithm>
#include <iterator>

namespace StandIn::D2D {
namespace {

// Cairo's extend mode for each Direct2D extend mode, in Direct2D's order.
constexpr cairo_extend_t extendModes[] = {CAIRO_EXTEND_PAD, CAIRO_EXTEND_REPEAT, CAIRO_EXTEND_REFLECT};

double Unit(double value) { return std::clamp(value, 0.0, 1.0); }

} // namespace

cairo_extend_t ToCairo(D2D1_EXTEND_MODE mode) noexcept { return extendModes[mode]; }

HRESULT GradientStopCollection::Create(ID2D1Factory* factory, const D2D1_GRADIENT_STOP* stops, UINT32 count,
                                       D2D1_GAMMA gamma, D2D1_EXTEND_MODE extendMode,
                                       ID2D1GradientStopCollection** collection)
{
    if (stops == nullptr || count == 0 || gamma > D2D1_GAMMA_1_0 || extendMode >= std::size(extendModes))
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
        const D2D1_COLOR_F& c = stop.color;
        cairo_pattern_add_color_stop_rgba(gradient, stop.position, Unit(c.r), Unit(c.g), Unit(c.b),
                                          Unit(c.a) * opacity);
    }
    cairo_pattern_set_extend(gradient, ToCairo(m_extendMode));
}

} // namespace StandIn::D2D
