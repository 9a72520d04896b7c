// Implementation::D2D::Geometries::Geometry: a geometry of any kind.
#pragma once

#include "Geometry_Base.h"

namespace Implementation::D2D::Geometries {

class EllipseGeometry;
class GeometryGroup;
class PathGeometry;
class RectangleGeometry;
class RoundedRectangleGeometry;
class TransformedGeometry;

class Geometry : public Geometry_Base<ID2D1Geometry> {
public:
    Geometry() noexcept = default;
    // Shares the geometry (one more reference).
    explicit Geometry(const COM::Interface<ID2D1Geometry>& comInterface) noexcept;
    Geometry(const Geometry& src) noexcept;
    Geometry& operator=(const Geometry& rhs) noexcept;
    ~Geometry() override;

    // When the geometry is of the target's kind, the target holds it (its old geometry released) and
    // the result is true; otherwise the target is left untouched and the result is false.
    bool ConvertTo(EllipseGeometry& ellipse) const;
    bool ConvertTo(RectangleGeometry& rectangle) const;
    bool ConvertTo(RoundedRectangleGeometry& roundedRect) const;
    bool ConvertTo(PathGeometry& path) const;
    bool ConvertTo(GeometryGroup& group) const;
    bool ConvertTo(TransformedGeometry& transformed) const;
};

} // namespace Implementation::D2D::Geometries
