#include "IGeometry.h"

namespace Implementation::D2D::Geometries {

IGeometry::~IGeometry() = default;

} // namespace Implementation::D2D::Geometries
