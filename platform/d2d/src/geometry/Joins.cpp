#include "Joins.h"

#include "CentredArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace StandIn::D2D::Geometry {

namespace {

constexpr double Pi = std::numbers::pi;

bool IsZero(Point v) { return v.x == 0 && v.y == 0; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// The first of the vectors that is not zero.
Point FirstNonZero(std::initializer_list<Point> vectors)
{
    for (Point v : vectors) {
        if (!IsZero(v))
            return v;
    }
    return {0, 0};
}

struct Tangents {
    Point start, end; // zero for a segment of no length
};

Tangents TangentsOf(Point from, const Curve& curve)
{
    struct Visitor {
        Point from;
        Tangents operator()(const Line& c) const { return {Minus(c.to, from), Minus(c.to, from)}; }
        Tangents operator()(const Quadratic& q) const
        {
            return {FirstNonZero({Minus(q.control, from), Minus(q.to, from)}),
                    FirstNonZero({Minus(q.to, q.control), Minus(q.to, from)})};
        }
        Tangents operator()(const Cubic& c) const
        {
            return {FirstNonZero({Minus(c.first, from), Minus(c.second, from), Minus(c.to, from)}),
                    FirstNonZero({Minus(c.to, c.second), Minus(c.to, c.first), Minus(c.to, from)})};
        }
        Tangents operator()(const Arc& a) const
        {
            const CentredArc arc(from, a);
            if (arc.IsEmpty())
                return {};
            if (arc.IsLine())
                return {Minus(a.to, from), Minus(a.to, from)};
            const double sign = arc.Sweep() < 0 ? -1 : 1;
            const Point start = arc.TangentAt(arc.StartAngle()), end = arc.TangentAt(arc.StartAngle() + arc.Sweep());
            return {{start.x * sign, start.y * sign}, {end.x * sign, end.y * sign}};
        }
    };
    return std::visit(Visitor{from}, curve);
}

double JoinAngle(Point in, Point out)
{
    const double cosine = (in.x * out.x + in.y * out.y) / (std::hypot(in.x, in.y) * std::hypot(out.x, out.y));
    return Pi - std::acos(std::clamp(cosine, -1.0, 1.0));
}

// Over a figure whose every segment is stroked.
double SharpestIn(const Figure& figure)
{
    std::vector<Segment> segments = figure.segments;
    if (figure.closed)
        segments.push_back({Line{figure.start}, true});
    double sharpest = Pi;
    std::optional<Point> incoming; // the direction arriving at the current point
    std::optional<Point> first;    // the direction leaving the start
    Point from = figure.start;
    for (const Segment& segment : segments) {
        const Tangents tangents = TangentsOf(from, segment.curve);
        from = EndOf(segment.curve);
        if (IsZero(tangents.start))
            continue;
        if (incoming)
            sharpest = std::min(sharpest, JoinAngle(*incoming, tangents.start));
        if (!first)
            first = tangents.start;
        incoming = tangents.end;
    }
    if (figure.closed && incoming && first)
        sharpest = std::min(sharpest, JoinAngle(*incoming, *first));
    return sharpest;
}

} // namespace

double SharpestJoin(const Path& path)
{
    double sharpest = Pi;
    for (const Figure& figure : path.figures) {
        for (const Figure& piece : StrokedPieces(figure))
            sharpest = std::min(sharpest, SharpestIn(piece));
    }
    return sharpest;
}

} // namespace StandIn::D2D::Geometry
