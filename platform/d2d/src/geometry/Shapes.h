// The figures of Direct2D's simple geometries.
#pragma once

#include "Path.h"

#include <vector>

namespace StandIn::D2D::Geometry {

// Each is one filled, closed figure running clockwise on a y-down surface.
Path RectanglePath(const Rectangle& rectangle);
Path RoundedRectanglePath(const Rectangle& rectangle, double radiusX, double radiusY);
Path EllipsePath(const Ellipse& ellipse);
// The figures of every member, under the group's fill mode.
Path GroupPath(FillMode fill, const std::vector<Path>& members);

} // namespace StandIn::D2D::Geometry
