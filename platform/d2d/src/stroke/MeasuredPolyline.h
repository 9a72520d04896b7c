// A polyline parametrised by the distance along it.
#pragma once

#include "StrokeOutline.h"

#include <cstddef>
#include <vector>

namespace StandIn::D2D::Stroke {

class MeasuredPolyline {
public:
    // `points` holds at least two points, consecutive ones distinct; a closed polyline returns to its first.
    MeasuredPolyline(std::vector<Point> points, bool closed);

    double Length() const { return m_distances.back(); }
    Point At(double distance) const;
    // The unit direction of the segment at `distance` (the segment that starts there at a vertex).
    Point DirectionAt(double distance) const;
    // The points from `from` to `to`: both ends and every vertex strictly between them.
    std::vector<Point> Between(double from, double to) const;

private:
    size_t SegmentAt(double distance) const;

    std::vector<Point> m_points;
    std::vector<double> m_distances;
};

} // namespace StandIn::D2D::Stroke
