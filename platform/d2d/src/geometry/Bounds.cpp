#include "Bounds.h"

#include "CentredArc.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {

// The roots in (0, 1) of a t^2 + b t + c.
std::vector<double> UnitRoots(double a, double b, double c)
{
    std::vector<double> roots;
    const auto keep = [&roots](double t) {
        if (t > 0 && t < 1)
            roots.push_back(t);
    };
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            keep(-c / b);
        return roots;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return roots;
    const double root = std::sqrt(discriminant);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
    return roots;
}

double CubicAt(double p0, double p1, double p2, double p3, double t)
{
    const double s = 1 - t;
    return p0 * s * s * s + 3 * p1 * s * s * t + 3 * p2 * s * t * t + p3 * t * t * t;
}

void IncludeCubic(Box& box, Point p0, const Cubic& c)
{
    const auto axis = [](double a0, double a1, double a2, double a3) {
        return UnitRoots(3 * (-a0 + 3 * a1 - 3 * a2 + a3), 6 * (a0 - 2 * a1 + a2), 3 * (a1 - a0));
    };
    for (double t : axis(p0.x, c.first.x, c.second.x, c.to.x))
        box.Include({CubicAt(p0.x, c.first.x, c.second.x, c.to.x, t), CubicAt(p0.y, c.first.y, c.second.y, c.to.y, t)});
    for (double t : axis(p0.y, c.first.y, c.second.y, c.to.y))
        box.Include({CubicAt(p0.x, c.first.x, c.second.x, c.to.x, t), CubicAt(p0.y, c.first.y, c.second.y, c.to.y, t)});
    box.Include(c.to);
}

void IncludeCurve(Box& box, Point from, const Curve& curve)
{
    struct Visitor {
        Box& box;
        Point from;
        void operator()(const Line& c) const { box.Include(c.to); }
        void operator()(const Quadratic& q) const { IncludeCubic(box, from, Raised(from, q)); }
        void operator()(const Cubic& c) const { IncludeCubic(box, from, c); }
        void operator()(const Arc& c) const
        {
            const CentredArc arc(from, c);
            for (double angle : arc.Extremes())
                box.Include(arc.At(angle));
            box.Include(c.to);
        }
    };
    std::visit(Visitor{box, from}, curve);
}

} // namespace

void Box::Include(Point point)
{
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
}

Box Bounds(const Path& path)
{
    Box box;
    for (const Figure& figure : path.figures) {
        box.Include(figure.start);
        Point from = figure.start;
        for (const Segment& segment : figure.segments) {
            IncludeCurve(box, from, segment.curve);
            from = EndOf(segment.curve);
        }
    }
    return box;
}

Box Bounds(const std::vector<Polygon>& polygons)
{
    Box box;
    for (const Polygon& polygon : polygons) {
        for (Point point : polygon)
            box.Include(point);
    }
    return box;
}

} // namespace StandIn::D2D::Geometry
