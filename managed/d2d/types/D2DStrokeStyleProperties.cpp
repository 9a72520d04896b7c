#include "D2DStrokeStyleProperties.h"

#include <d2d1.h>

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// The conversion hands the caps, joins and dash styles over as their plain values.
static_assert(std::int32_t(D2DStrokeStyleProperties::CapStyle::Flat) == D2D1_CAP_STYLE_FLAT);
static_assert(std::int32_t(D2DStrokeStyleProperties::CapStyle::Square) == D2D1_CAP_STYLE_SQUARE);
static_assert(std::int32_t(D2DStrokeStyleProperties::CapStyle::Round) == D2D1_CAP_STYLE_ROUND);
static_assert(std::int32_t(D2DStrokeStyleProperties::CapStyle::Triangle) == D2D1_CAP_STYLE_TRIANGLE);
static_assert(std::int32_t(D2DStrokeStyleProperties::LineJoin::Miter) == D2D1_LINE_JOIN_MITER);
static_assert(std::int32_t(D2DStrokeStyleProperties::LineJoin::Bevel) == D2D1_LINE_JOIN_BEVEL);
static_assert(std::int32_t(D2DStrokeStyleProperties::LineJoin::Round) == D2D1_LINE_JOIN_ROUND);
static_assert(std::int32_t(D2DStrokeStyleProperties::LineJoin::MiterOrBevel) == D2D1_LINE_JOIN_MITER_OR_BEVEL);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::Solid) == D2D1_DASH_STYLE_SOLID);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::Dash) == D2D1_DASH_STYLE_DASH);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::Dot) == D2D1_DASH_STYLE_DOT);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::DashDot) == D2D1_DASH_STYLE_DASH_DOT);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::DashDotDot) == D2D1_DASH_STYLE_DASH_DOT_DOT);
static_assert(std::int32_t(D2DStrokeStyleProperties::DashStyleType::Custom) == D2D1_DASH_STYLE_CUSTOM);

D2D1_STROKE_STYLE_PROPERTIES D2DStrokeStyleProperties::get_D2D1_StrokeStyleProperties() const noexcept
{
    return {static_cast<D2D1_CAP_STYLE>(m_startCap), static_cast<D2D1_CAP_STYLE>(m_endCap),
            static_cast<D2D1_CAP_STYLE>(m_dashCap),  static_cast<D2D1_LINE_JOIN>(m_lineJoin),
            m_miterLimit,                            static_cast<D2D1_DASH_STYLE>(m_dashStyle),
            m_dashOffset};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
