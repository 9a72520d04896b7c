// Bounding boxes of figures, exact for curves.
#pragma once

#include "Path.h"

#include <limits>
#include <vector>

namespace StandIn::D2D::Geometry {

// An empty box has left > right, as Direct2D reports empty bounds.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void Include(Point point);
    bool Empty() const { return left > right; }
};

// The box of every figure, hollow ones too: curves by their extremes, not their control points.
Box Bounds(const Path& path);
Box Bounds(const std::vector<Polygon>& polygons);

} // namespace StandIn::D2D::Geometry
