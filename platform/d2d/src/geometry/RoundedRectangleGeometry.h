// ID2D1RoundedRectangleGeometry.
#pragma once

#include "GeometryObject.h"

namespace StandIn::D2D::Geometry {

class RoundedRectangleGeometry final : public GeometryObject<ID2D1RoundedRectangleGeometry> {
public:
    // E_INVALIDARG without a rounded rectangle.
    static HRESULT Create(ID2D1Factory* factory, const D2D1_ROUNDED_RECT* roundedRectangle,
                          ID2D1RoundedRectangleGeometry** geometry);

    void GetRoundedRect(D2D1_ROUNDED_RECT* roundedRect) const override;
    Path Figures() const override;

private:
    RoundedRectangleGeometry(ID2D1Factory* factory, const D2D1_ROUNDED_RECT& roundedRectangle) noexcept
        : GeometryObject(factory), m_roundedRectangle(roundedRectangle)
    {
    }

    D2D1_ROUNDED_RECT m_roundedRectangle;
};

} // namespace StandIn::D2D::Geometry
