// How two filled geometries lie to each other.
#pragma once

#include "Path.h"

namespace StandIn::D2D::Geometry {

enum class Relation { Unknown, Disjoint, IsContained, Contains, Overlap }; // D2D1_GEOMETRY_RELATION order

// The relation of `first` to `second`; rectangles and ellipses that keep the axes are decided exactly,
// anything else on the filled figures flattened within the tolerance: against a rectangle from the
// edges, in double precision and linear time, else by the areas.
Relation Compare(const Path& first, const Path& second, double tolerance);
// The relation where it can be decided without polygons, else Unknown.
Relation ExactRelation(const ExactShape& first, const ExactShape& second);

} // namespace StandIn::D2D::Geometry
