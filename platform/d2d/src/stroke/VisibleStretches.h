// The stretches of a figure that lie within a window, each knowing where along the figure it begins,
// so that dashes keep the phase of what was cut away.
#pragma once

#include "Window.h"

#include <vector>

namespace StandIn::D2D::Stroke {

struct Stretch {
    std::vector<Point> points; // at least two, consecutive ones distinct
    double start;              // the distance along the figure to the first point
    bool first;                // begins at the figure's start
    bool last;                 // ends at the figure's end (a closed figure ends where it starts)
};

struct VisibleFigure {
    bool whole; // every point lies in the window: the figure is stroked as it is
    std::vector<Stretch> stretches;
};

// `points` holds at least two points, consecutive ones distinct; a closed figure returns to its first.
VisibleFigure VisibleStretches(const std::vector<Point>& points, bool closed, const Window& window);

} // namespace StandIn::D2D::Stroke
