// The outline of a stroke, as Direct2D strokes a flattened path.
#pragma once

#include "../Plane.h"

#include <vector>

namespace StandIn::D2D::Stroke {

// A flattened figure: the points its segments join, and whether its end joins its start.
struct FlatFigure {
    std::vector<Point> points;
    bool closed;
};

enum class Cap { Flat, Square, Round, Triangle };      // D2D1_CAP_STYLE order
enum class Join { Miter, Bevel, Round, MiterOrBevel }; // D2D1_LINE_JOIN order

struct Style {
    Cap startCap, endCap, dashCap;
    Join join;
    double miterLimit;           // as Direct2D: against half the width; below 1 acts as 1
    std::vector<double> dashes;  // absolute lengths (already times the width); empty = solid
    double dashOffset;           // absolute, positive shifts the pattern toward the start
};

struct Window;

// Closed convex polygons, all wound counter-clockwise (positive shoelace area), whose nonzero-winding
// union is the stroked area; round parts flattened within `tolerance`. With a window, only what lies
// in it is stroked: the caller makes it wide enough that nothing outside can reach the part it shows.
std::vector<Polygon> StrokedArea(const std::vector<FlatFigure>& figures, double width, const Style& style,
                                 double tolerance, const Window* window = nullptr);

} // namespace StandIn::D2D::Stroke
