// How a stroke is drawn: caps, join, miter limit and dashes.
#pragma once

#include "Resource.h"

#include <vector>

namespace StandIn::D2D {

class StrokeStyle final : public Resource<ID2D1StrokeStyle> {
public:
    // E_INVALIDARG for values outside their enumerations, a miter limit or offset that is not finite,
    // negative or non-finite dashes, dashes with a predefined dash style, or a custom style without dashes.
    static HRESULT Create(ID2D1Factory* factory, const D2D1_STROKE_STYLE_PROPERTIES* properties, const FLOAT* dashes,
                          UINT32 dashesCount, ID2D1StrokeStyle** strokeStyle);

    D2D1_CAP_STYLE GetStartCap() const override { return m_properties.startCap; }
    D2D1_CAP_STYLE GetEndCap() const override { return m_properties.endCap; }
    D2D1_CAP_STYLE GetDashCap() const override { return m_properties.dashCap; }
    FLOAT GetMiterLimit() const override { return m_properties.miterLimit; }
    D2D1_LINE_JOIN GetLineJoin() const override { return m_properties.lineJoin; }
    FLOAT GetDashOffset() const override { return m_properties.dashOffset; }
    D2D1_DASH_STYLE GetDashStyle() const override { return m_properties.dashStyle; }
    UINT32 GetDashesCount() const override { return static_cast<UINT32>(m_dashes.size()); }
    void GetDashes(FLOAT* dashes, UINT32 dashesCount) const override;

    const D2D1_STROKE_STYLE_PROPERTIES& Properties() const noexcept { return m_properties; }

    // The dash pattern in multiples of the stroke width (the custom dashes or the predefined style's);
    // empty for a solid line.
    std::vector<double> Pattern() const;

private:
    StrokeStyle(ID2D1Factory* factory, const D2D1_STROKE_STYLE_PROPERTIES& properties, std::vector<FLOAT> dashes)
        : Resource(factory), m_properties(properties), m_dashes(std::move(dashes))
    {
    }

    D2D1_STROKE_STYLE_PROPERTIES m_properties;
    std::vector<FLOAT> m_dashes;
};

// The style a stroke without one uses: flat caps, miter joins, limit 10, solid.
const D2D1_STROKE_STYLE_PROPERTIES& DefaultStrokeProperties() noexcept;

} // namespace StandIn::D2D
