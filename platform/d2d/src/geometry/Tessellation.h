// The filled area of a geometry as triangles.
#pragma once

#include "Path.h"

#include <vector>

namespace StandIn::D2D::Geometry {

struct Triangle {
    Point a, b, c;
};

// Triangles that cover the filled area once, flattened within the tolerance: the area between each pair
// of adjacent vertex heights is cut into trapezoids, two triangles each.
std::vector<Triangle> Tessellated(const Path& path, double tolerance);

} // namespace StandIn::D2D::Geometry
