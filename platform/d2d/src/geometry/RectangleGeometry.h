// ID2D1RectangleGeometry.
#pragma once

#include "GeometryObject.h"

namespace StandIn::D2D::Geometry {

class RectangleGeometry final : public GeometryObject<ID2D1RectangleGeometry> {
public:
    // E_INVALIDARG without a rectangle.
    static HRESULT Create(ID2D1Factory* factory, const D2D1_RECT_F* rectangle, ID2D1RectangleGeometry** geometry);

    void GetRect(D2D1_RECT_F* rect) const override;
    Path Figures() const override;

private:
    RectangleGeometry(ID2D1Factory* factory, const D2D1_RECT_F& rectangle) noexcept
        : GeometryObject(factory), m_rectangle(rectangle)
    {
    }

    D2D1_RECT_F m_rectangle;
};

} // namespace StandIn::D2D::Geometry
