// Implementation::D2D::Geometries::RectangleGeometry: a rectangle as a geometry.
#pragma once

#include "Geometry_Base.h"

namespace Implementation::D2D::Geometries {

class RectangleGeometry : public Geometry_Base<ID2D1RectangleGeometry> {
public:
    RectangleGeometry() noexcept = default;
    // Shares the geometry (one more reference).
    explicit RectangleGeometry(const COM::Interface<ID2D1RectangleGeometry>& comInterface) noexcept;
    RectangleGeometry(const RectangleGeometry& src) noexcept;
    RectangleGeometry& operator=(const RectangleGeometry& rhs) noexcept;
    ~RectangleGeometry() override;

    virtual Math::Rectangle<float> GetRectangle() const;
    // The held pointer; no reference added.
    ID2D1RectangleGeometry* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
