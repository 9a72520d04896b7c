#include "RoundedRectangleGeometry.h"

#include "Conversions.h"
#include "Shapes.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D::Geometry {

HRESULT RoundedRectangleGeometry::Create(ID2D1Factory* factory, const D2D1_ROUNDED_RECT* roundedRectangle,
                                         ID2D1RoundedRectangleGeometry** geometry)
{
    if (roundedRectangle == nullptr)
        return E_INVALIDARG;
    *geometry = new RoundedRectangleGeometry(factory, *roundedRectangle);
    return S_OK;
}

void RoundedRectangleGeometry::GetRoundedRect(D2D1_ROUNDED_RECT* roundedRect) const
{
    WriteIfGiven(roundedRect, m_roundedRectangle);
}

Path RoundedRectangleGeometry::Figures() const
{
    return RoundedRectanglePath(ToRectangle(m_roundedRectangle.rect), m_roundedRectangle.radiusX,
                                m_roundedRectangle.radiusY);
}

} // namespace StandIn::D2D::Geometry
