// How an axis-aligned rectangle lies to filled polygons, read from the polygons' edges alone: in time
// linear in the points, whether the polygons cross themselves or not, and exact in double precision
// for any finite coordinates and rectangle sides that may be infinite.
#pragma once

#include "Relation.h"

#include <vector>

namespace StandIn::D2D::Geometry {

// The relation of the rectangle to the area the polygons fill under the fill mode, ignoring what lies
// within `slack` of the rectangle's outline. Unknown where the edges do not show it: edges that lie on
// one another, or an area that stays filled across an edge; the polygons' areas must decide those.
Relation RelationByEdges(const Rectangle& rectangle, const std::vector<Polygon>& polygons, FillMode fill, double slack);

} // namespace StandIn::D2D::Geometry
