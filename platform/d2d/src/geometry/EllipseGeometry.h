// ID2D1EllipseGeometry.
#pragma once

#include "GeometryObject.h"

namespace StandIn::D2D::Geometry {

class EllipseGeometry final : public GeometryObject<ID2D1EllipseGeometry> {
public:
    // E_INVALIDARG without an ellipse.
    static HRESULT Create(ID2D1Factory* factory, const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** geometry);

    void GetEllipse(D2D1_ELLIPSE* ellipse) const override;
    Path Figures() const override;

private:
    EllipseGeometry(ID2D1Factory* factory, const D2D1_ELLIPSE& ellipse) noexcept
        : GeometryObject(factory), m_ellipse(ellipse)
    {
    }

    D2D1_ELLIPSE m_ellipse;
};

} // namespace StandIn::D2D::Geometry
