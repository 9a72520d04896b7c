// Implementation::D2D::Geometries::PathGeometry: the path geometry arcs, polylines and clips are built in.
#pragma once

#include "PathGeometry_Base.h"

namespace Implementation::D2D::Geometries {

class PathGeometry : public PathGeometry_Base<ID2D1PathGeometry> {
public:
    PathGeometry() noexcept = default;
    // Shares the path (one more reference).
    explicit PathGeometry(const COM::Interface<ID2D1PathGeometry>& comInterface) noexcept;
    PathGeometry(const PathGeometry& src) noexcept;
    PathGeometry& operator=(const PathGeometry& rhs) noexcept;
    ~PathGeometry() override;
};

} // namespace Implementation::D2D::Geometries
