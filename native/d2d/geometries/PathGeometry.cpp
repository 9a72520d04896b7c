#include "PathGeometry.h"

namespace Implementation::D2D::Geometries {

PathGeometry::PathGeometry(const COM::Interface<ID2D1PathGeometry>& comInterface) noexcept
    : PathGeometry_Base(comInterface)
{
}

PathGeometry::PathGeometry(const PathGeometry& src) noexcept = default;

PathGeometry& PathGeometry::operator=(const PathGeometry& rhs) noexcept = default;

PathGeometry::~PathGeometry() = default;

} // namespace Implementation::D2D::Geometries
