// Which side of a line a point lies on, and how often polygons wind round it, decided exactly for any
// finite coordinates.
#pragma once

#include "Clipping.h"

#include <cstddef>
#include <vector>

namespace StandIn::D2D::Geometry {

// 1, -1 or 0 as the value is positive, negative or zero (or NaN).
int Sign(double value);
// The sign of the cross product (b - a) x (c - a): 1 when c lies counter-clockwise of a -> b as the
// plane's axes run (clockwise on a y-down surface), -1 the other way, 0 on the line. Plain double
// arithmetic loses a point near the line when the coordinates differ widely in size; this does not.
int Orientation(Point a, Point b, Point c);

struct Edge {
    Point from, to;
};

// Every edge of the polygons, each polygon closed.
template <class Visit>
void ForEachEdge(const std::vector<Polygon>& polygons, Visit&& visit)
{
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
            visit(Edge{polygon[j], polygon[i]});
    }
}

struct Winding {
    int count = 0;
    bool onEdge = false; // the point lies on an edge, where it has no winding of its own
};

// The polygons' winding number around each point, in one pass over the edges.
std::vector<Winding> WindingsAround(const std::vector<Polygon>& polygons, const std::vector<Point>& points);
// Whether a winding number is inside under the fill mode.
bool Filled(const Winding& winding, FillMode fill);

} // namespace StandIn::D2D::Geometry
