// The convex pieces whose nonzero union is a stroke: segment quads, join wedges and caps.
#pragma once

#include "StrokeOutline.h"

#include <vector>

namespace StandIn::D2D::Stroke {

class Pieces {
public:
    Pieces(double width, Join join, double miterLimit, double tolerance);

    // The quad of the segment a-b; nothing when a and b coincide.
    void Segment(Point a, Point b);
    // The wedge outside the turn at `at` from unit direction `in` to unit direction `out`.
    void Joint(Point at, Point in, Point out);
    // The cap at `at` reaching along the unit direction `outward`.
    void End(Point at, Point outward, Cap cap);
    // A zero-length piece at `at` oriented along the unit direction `along`.
    void Spot(Point at, Point along, Cap back, Cap front);

    std::vector<Polygon> Take() { return std::move(m_polygons); }

private:
    void Add(Polygon polygon);
    void AddArc(Polygon& polygon, Point centre, Point from, double sweep) const;
    void Miter(Point at, Point n0, Point n1, Point bisector, Point in, Point out, bool clip);

    double m_half;
    Join m_join;
    double m_miterLimit;
    double m_step; // the largest angle whose chord stays within the tolerance of a round part
    std::vector<Polygon> m_polygons;
};

} // namespace StandIn::D2D::Stroke
