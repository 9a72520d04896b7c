#include "EllipseGeometry.h"

#include "Conversions.h"
#include "Shapes.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D::Geometry {

HRESULT EllipseGeometry::Create(ID2D1Factory* factory, const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** geometry)
{
    if (ellipse == nullptr)
        return E_INVALIDARG;
    *geometry = new EllipseGeometry(factory, *ellipse);
    return S_OK;
}

void EllipseGeometry::GetEllipse(D2D1_ELLIPSE* ellipse) const
{
    WriteIfGiven(ellipse, m_ellipse);
}

Path EllipseGeometry::Figures() const
{
    return EllipsePath({ToPoint(m_ellipse.point), m_ellipse.radiusX, m_ellipse.radiusY});
}

} // namespace StandIn::D2D::Geometry
