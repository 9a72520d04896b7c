// Implementation::D2D::Geometries::RoundedRectangleGeometry: a rounded rectangle as a geometry.
#pragma once

#include "Geometry_Base.h"

#include "native/d2d/math/RoundedRectangle.h"

namespace Implementation::D2D::Geometries {

class RoundedRectangleGeometry : public Geometry_Base<ID2D1RoundedRectangleGeometry> {
public:
    RoundedRectangleGeometry() noexcept = default;
    // Shares the geometry (one more reference).
    explicit RoundedRectangleGeometry(const COM::Interface<ID2D1RoundedRectangleGeometry>& comInterface) noexcept;
    RoundedRectangleGeometry(const RoundedRectangleGeometry& src) noexcept;
    RoundedRectangleGeometry& operator=(const RoundedRectangleGeometry& rhs) noexcept;
    ~RoundedRectangleGeometry() override;

    virtual Math::RoundedRectangle<float> GetRoundedRectangle() const;
    // The held pointer; no reference added.
    ID2D1RoundedRectangleGeometry* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
