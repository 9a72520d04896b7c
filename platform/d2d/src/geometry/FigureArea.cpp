#include "FigureArea.h"

#include "CentredArc.h"

namespace StandIn::D2D::Geometry {

namespace {

// Each segment's share of the integral of (x dy - y dx) / 2.
double CubicShare(Point p0, Point p1, Point p2, Point p3)
{
    return (6 * Cross(p0, p1) + 3 * Cross(p0, p2) + Cross(p0, p3) + 3 * Cross(p1, p2) + 3 * Cross(p1, p3) +
            6 * Cross(p2, p3)) /
           20;
}

double Share(Point from, const Curve& curve)
{
    struct Visitor {
        Point from;
        double operator()(const Line& c) const { return Cross(from, c.to) / 2; }
        double operator()(const Cubic& c) const { return CubicShare(from, c.first, c.second, c.to); }
        double operator()(const Quadratic& q) const
        {
            const Cubic c = Raised(from, q);
            return CubicShare(from, c.first, c.second, c.to);
        }
        double operator()(const Arc& a) const
        {
            // Around the centre the arc sweeps rx ry / 2 per radian; the centre adds its cross with the chord.
            const CentredArc arc(from, a);
            if (arc.IsEmpty())
                return 0;
            if (arc.IsLine())
                return Cross(from, a.to) / 2;
            const Point c = arc.Centre();
            const Point chord{a.to.x - from.x, a.to.y - from.y};
            return (arc.RadiusX() * arc.RadiusY() * arc.Sweep() + Cross(c, chord)) / 2;
        }
    };
    return std::visit(Visitor{from}, curve);
}

} // namespace

double SignedArea(const Figure& figure)
{
    double area = 0;
    Point from = figure.start;
    for (const Segment& segment : figure.segments) {
        area += Share(from, segment.curve);
        from = EndOf(segment.curve);
    }
    return area + Cross(from, figure.start) / 2;
}

} // namespace StandIn::D2D::Geometry
