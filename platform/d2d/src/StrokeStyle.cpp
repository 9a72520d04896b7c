#include "StrokeStyle.h"


#include <algorithm>
#include <cmath>
#include <iterator>

namespace StandIn::D2D {
namespace {

struct PredefinedDashes {
    D2D1_DASH_STYLE style;
    std::vector<double> pattern;
};

// Direct2D's predefined dash styles in multiples of the stroke width.
const PredefinedDashes predefinedDashes[] = {
    {D2D1_DASH_STYLE_SOLID, {}},
    {D2D1_DASH_STYLE_DASH, {2, 2}},
    {D2D1_DASH_STYLE_DOT, {0, 2}},
    {D2D1_DASH_STYLE_DASH_DOT, {2, 2, 0, 2}},
    {D2D1_DASH_STYLE_DASH_DOT_DOT, {2, 2, 0, 2, 0, 2}},
};

bool ValidProperties(const D2D1_STROKE_STYLE_PROPERTIES& p)
{
    return p.startCap <= D2D1_CAP_STYLE_TRIANGLE && p.endCap <= D2D1_CAP_STYLE_TRIANGLE &&
           p.dashCap <= D2D1_CAP_STYLE_TRIANGLE && p.lineJoin <= D2D1_LINE_JOIN_MITER_OR_BEVEL &&
           p.dashStyle <= D2D1_DASH_STYLE_CUSTOM && std::isfinite(p.miterLimit) && std::isfinite(p.dashOffset);
}

bool ValidDash(FLOAT dash) { return std::isfinite(dash) && dash >= 0.0f; }

} // namespace

const D2D1_STROKE_STYLE_PROPERTIES& DefaultStrokeProperties() noexcept
{
    static constexpr D2D1_STROKE_STYLE_PROPERTIES properties = D2D1::StrokeStyleProperties();
    return properties;
}

HRESULT StrokeStyle::Create(ID2D1Factory* factory, const D2D1_STROKE_STYLE_PROPERTIES* properties, const FLOAT* dashes,
                            UINT32 dashesCount, ID2D1StrokeStyle** strokeStyle)
{
    if (properties == nullptr || !ValidProperties(*properties))
        return E_INVALIDARG;
    const bool custom = properties->dashStyle == D2D1_DASH_STYLE_CUSTOM;
    if (custom != (dashesCount > 0) || (dashesCount > 0 && dashes == nullptr))
        return E_INVALIDARG;
    std::vector<FLOAT> copied(dashes, dashes + dashesCount);
    if (!std::all_of(copied.begin(), copied.end(), ValidDash))
        return E_INVALIDARG;
    *strokeStyle = new StrokeStyle(factory, *properties, std::move(copied));
    return S_OK;
}

void StrokeStyle::GetDashes(FLOAT* dashes, UINT32 dashesCount) const
{
    if (dashes == nullptr)
        return;
    const auto copied = std::min<std::size_t>(dashesCount, m_dashes.size());
    std::copy_n(m_dashes.begin(), copied, dashes);
    std::fill(dashes + copied, dashes + dashesCount, 0.0f);
}

std::vector<double> StrokeStyle::Pattern() const
{
    if (m_properties.dashStyle == D2D1_DASH_STYLE_CUSTOM)
        return {m_dashes.begin(), m_dashes.end()};
    const auto found = std::find_if(std::begin(predefinedDashes), std::end(predefinedDashes),
                                    [&](const PredefinedDashes& row) { return row.style == m_properties.dashStyle; });
    return found->pattern;
}

} // namespace StandIn::D2D
