#include "D2DStrokeStyleProperties.h"

#include <d2d1.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2D1_STROKE_STYLE_PROPERTIES D2DStrokeStyleProperties::get_D2D1_StrokeStyleProperties() const noexcept
{
    return {static_cast<D2D1_CAP_STYLE>(m_startCap), static_cast<D2D1_CAP_STYLE>(m_endCap),
            static_cast<D2D1_CAP_STYLE>(m_dashCap),  static_cast<D2D1_LINE_JOIN>(m_lineJoin),
            m_miterLimit,                            static_cast<D2D1_DASH_STYLE>(m_dashStyle),
            m_dashOffset};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
