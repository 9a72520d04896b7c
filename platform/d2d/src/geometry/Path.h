// The figure model of every geometry: segments kept exactly as given.
#pragma once

#include "Clipping.h"

#include <variant>
#include <vector>

namespace StandIn::D2D::Geometry {

struct Line {
    Point to;
};
struct Quadratic {
    Point control, to;
};
struct Cubic {
    Point first, second, to;
};
// Direct2D's endpoint form: radii, rotation in degrees, sweep direction (clockwise on a y-down surface)
// and arc size (large: 180 degrees or more).
struct Arc {
    Point to;
    double radiusX, radiusY, rotation;
    bool clockwise, large;
};
using Curve = std::variant<Line, Quadratic, Cubic, Arc>;

struct Segment {
    Curve curve;
    bool stroked = true; // false: D2D1_PATH_SEGMENT_FORCE_UNSTROKED
};

struct Figure {
    Point start;
    std::vector<Segment> segments;
    bool filled = true; // D2D1_FIGURE_BEGIN_FILLED; hollow figures are stroked only
    bool closed = false;
    bool closingStroked = true; // the closing line of a closed figure takes the segment flags of its end
};

struct Rectangle {
    double left, top, right, bottom;
};
struct Ellipse {
    Point centre;
    double radiusX, radiusY;
};
// What a geometry is when it is one of the shapes whose relations can be decided exactly.
using ExactShape = std::variant<std::monostate, Rectangle, Ellipse>;

struct Path {
    std::vector<Figure> figures;
    FillMode fill = FillMode::Alternate;
    ExactShape shape;
};

// The end point of a curve.
Point EndOf(const Curve& curve);
// The cubic that traces the same curve as a quadratic from `from`.
Cubic Raised(Point from, const Quadratic& quadratic);

// Every number the figures were given is finite (an arc's radii and rotation among them).
bool Finite(const Path& path);
// Whether the path's numbers describe a shape: all finite, but for the sides of a rectangle, which
// may be infinite (never NaN) and then reach across the plane.
bool Meaningful(const Path& path);

// Every segment of the figure is stroked, and its closing line if it is closed.
bool WhollyStroked(const Figure& figure);

// What of a figure is stroked: the figure itself when every segment is, else the open runs between its
// unstroked segments (a closed figure's closing line among them, its runs joined across the start).
// Runs keep only their stroked segments and are open.
std::vector<Figure> StrokedPieces(const Figure& figure);

} // namespace StandIn::D2D::Geometry
