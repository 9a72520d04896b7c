// The stops of a gradient, its interpolation gamma and extend mode.
#pragma once

#include "../Cairo.h"
#include "../Resource.h"

#include <vector>

namespace StandIn::D2D {

class GradientStopCollection final : public Resource<ID2D1GradientStopCollection> {
public:
    // E_INVALIDARG without stops or for a gamma or extend mode outside its enumeration. The stops are
    // kept in order of position (equal positions in the caller's order).
    static HRESULT Create(ID2D1Factory* factory, const D2D1_GRADIENT_STOP* stops, UINT32 count, D2D1_GAMMA gamma,
                          D2D1_EXTEND_MODE extendMode, ID2D1GradientStopCollection** collection);

    UINT32 GetGradientStopCount() const override { return static_cast<UINT32>(m_stops.size()); }
    void GetGradientStops(D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount) const override;
    D2D1_GAMMA GetColorInterpolationGamma() const override { return m_gamma; }
    D2D1_EXTEND_MODE GetExtendMode() const override { return m_extendMode; }

    // Adds the stops to a Cairo gradient, alphas times opacity, and sets its extend mode. Cairo
    // interpolates in the stored (gamma 2.2) space, whatever the gamma.
    void Describe(cairo_pattern_t* gradient, double opacity) const;
    const D2D1_COLOR_F& LastColor() const { return m_stops.back().color; }

private:
    GradientStopCollection(ID2D1Factory* factory, std::vector<D2D1_GRADIENT_STOP> stops, D2D1_GAMMA gamma,
                           D2D1_EXTEND_MODE extendMode) noexcept
        : Resource(factory), m_stops(std::move(stops)), m_gamma(gamma), m_extendMode(extendMode)
    {
    }

    std::vector<D2D1_GRADIENT_STOP> m_stops;
    D2D1_GAMMA m_gamma;
    D2D1_EXTEND_MODE m_extendMode;
};

} // namespace StandIn::D2D
