#include "RectangleGeometry.h"

#include "Conversions.h"
#include "Shapes.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D::Geometry {

HRESULT RectangleGeometry::Create(ID2D1Factory* factory, const D2D1_RECT_F* rectangle, ID2D1RectangleGeometry** geometry)
{
    if (rectangle == nullptr)
        return E_INVALIDARG;
    *geometry = new RectangleGeometry(factory, *rectangle);
    return S_OK;
}

void RectangleGeometry::GetRect(D2D1_RECT_F* rect) const
{
    WriteIfGiven(rect, m_rectangle);
}

Path RectangleGeometry::Figures() const { return RectanglePath(ToRectangle(m_rectangle)); }

} // namespace StandIn::D2D::Geometry
