#include "StrokeStyles.h"

#include <array>
#include <vector>

namespace StandIn::D2D::Geometry {

namespace {

constexpr double DefaultMiterLimit = 10;

// Direct2D's predefined dash styles in multiples of the stroke width, in D2D1_DASH_STYLE order.
const std::array<std::vector<double>, 5> PredefinedDashes{{
    {},
    {2, 2},
    {0, 2},
    {2, 2, 0, 2},
    {2, 2, 0, 2, 0, 2},
}};

std::vector<double> Pattern(ID2D1StrokeStyle* style)
{
    const D2D1_DASH_STYLE dashStyle = style->GetDashStyle();
    if (dashStyle != D2D1_DASH_STYLE_CUSTOM)
        return dashStyle < PredefinedDashes.size() ? PredefinedDashes.at(dashStyle) : std::vector<double>{};
    std::vector<FLOAT> dashes(style->GetDashesCount());
    style->GetDashes(dashes.data(), static_cast<UINT32>(dashes.size()));
    return {dashes.begin(), dashes.end()};
}

} // namespace

Stroke::Style StrokeStyleFor(ID2D1StrokeStyle* style, double width)
{
    if (style == nullptr)
        return {Stroke::Cap::Flat, Stroke::Cap::Flat, Stroke::Cap::Flat, Stroke::Join::Miter, DefaultMiterLimit, {}, 0};
    std::vector<double> dashes = Pattern(style);
    for (double& dash : dashes)
        dash *= width;
    // The engine's enumerations follow Direct2D's order.
    return {static_cast<Stroke::Cap>(style->GetStartCap()), static_cast<Stroke::Cap>(style->GetEndCap()),
            static_cast<Stroke::Cap>(style->GetDashCap()),  static_cast<Stroke::Join>(style->GetLineJoin()),
            style->GetMiterLimit(),                         std::move(dashes),
            style->GetDashOffset() * width};
}

} // namespace StandIn::D2D::Geometry
