// Boolean operations on polygons, through Clipper.
#pragma once

#include "../Plane.h"

#include <vector>

namespace StandIn::D2D::Geometry {

enum class FillMode { Alternate, Winding };             // D2D1_FILL_MODE order
enum class CombineMode { Union, Intersect, Xor, Exclude }; // D2D1_COMBINE_MODE order

// The area the polygons fill under the fill mode, as simple polygons: outer ones with a positive shoelace
// area, holes negative.
std::vector<Polygon> Simplified(const std::vector<Polygon>& polygons, FillMode fill);
// The combination of two filled areas, in the same form.
std::vector<Polygon> Combined(const std::vector<Polygon>& first, FillMode firstFill, const std::vector<Polygon>& second,
                              FillMode secondFill, CombineMode mode);
// The sum of the polygons' shoelace areas.
double SignedArea(const std::vector<Polygon>& polygons);
double SignedArea(const Polygon& polygon);

} // namespace StandIn::D2D::Geometry
