// Implementation::D2D::Geometries::EllipseGeometry: an ellipse as a geometry.
#pragma once

#include "Geometry_Base.h"

#include "native/d2d/math/Ellipse.h"

namespace Implementation::D2D::Geometries {

class EllipseGeometry : public Geometry_Base<ID2D1EllipseGeometry> {
public:
    // Shares the geometry (one more reference).
    explicit EllipseGeometry(const COM::Interface<ID2D1EllipseGeometry>& comInterface) noexcept;
    EllipseGeometry(const EllipseGeometry& src) noexcept;
    EllipseGeometry& operator=(const EllipseGeometry& rhs) noexcept;
    ~EllipseGeometry() override;

    virtual Math::Ellipse<float> GetEllipse() const;
    // The held pointer; no reference added.
    ID2D1EllipseGeometry* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
