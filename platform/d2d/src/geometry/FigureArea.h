// The signed area a figure encloses, exact for every kind of segment.
#pragma once

#include "Path.h"

namespace StandIn::D2D::Geometry {

// Positive when the figure runs clockwise on a y-down surface (the shoelace sign); the closing line counts.
double SignedArea(const Figure& figure);

} // namespace StandIn::D2D::Geometry
