// A stretch of a figure stroked in one piece.
#pragma once

#include "StrokeOutline.h"

#include <vector>

namespace StandIn::D2D::Stroke {

struct Run {
    std::vector<Point> points; // consecutive points distinct; one point for a dot
    bool closed;               // a closed run has no caps and joins across its first point
    Cap startCap, endCap;
    Point along; // the unit direction at the start, which orients a dot
};

} // namespace StandIn::D2D::Stroke
