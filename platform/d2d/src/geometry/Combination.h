// Boolean combinations of filled geometries.
#pragma once

#include "Path.h"

namespace StandIn::D2D::Geometry {

// The combination of `first` with `second`, as closed filled figures that give it under either fill mode.
// Where one geometry wholly contains the other, or they are apart, each is kept whole, the inner one run
// against the outer so that it leaves a hole: a simple figure with its original curves, anything else as
// its own outline of polygons. Otherwise the figures are the polygons of the combined area, flattened
// within the tolerance.
Path Combine(const Path& first, const Path& second, CombineMode mode, double tolerance);

} // namespace StandIn::D2D::Geometry
