#include "Transforming.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn::D2D::Geometry {

namespace {

constexpr double Pi = std::numbers::pi;

// The image of an arc's ellipse: the axes of A A^T, where A maps the unit circle onto the ellipse.
Arc TransformedArc(const Arc& arc, const Matrix& m)
{
    const double phi = arc.rotation * Pi / 180;
    const Point axisX = m.ApplyToVector({std::cos(phi) * arc.radiusX, std::sin(phi) * arc.radiusX});
    const Point axisY = m.ApplyToVector({-std::sin(phi) * arc.radiusY, std::cos(phi) * arc.radiusY});
    const double sxx = axisX.x * axisX.x + axisY.x * axisY.x;
    const double syy = axisX.y * axisX.y + axisY.y * axisY.y;
    const double sxy = axisX.x * axisX.y + axisY.x * axisY.y;
    const double mean = (sxx + syy) / 2, spread = std::hypot((sxx - syy) / 2, sxy);
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const bool mirrored = m.Determinant() < 0;
    return {m.Apply(arc.to), std::sqrt(mean + spread), std::sqrt(std::max(mean - spread, 0.0)), angle * 180 / Pi,
            arc.clockwise != mirrored, arc.large};
}

Curve TransformedCurve(const Curve& curve, const Matrix& m)
{
    struct Visitor {
        const Matrix& m;
        Curve operator()(const Line& c) const { return Line{m.Apply(c.to)}; }
        Curve operator()(const Quadratic& c) const { return Quadratic{m.Apply(c.control), m.Apply(c.to)}; }
        Curve operator()(const Cubic& c) const { return Cubic{m.Apply(c.first), m.Apply(c.second), m.Apply(c.to)}; }
        Curve operator()(const Arc& c) const { return TransformedArc(c, m); }
    };
    return std::visit(Visitor{m}, curve);
}

// Rectangles and ellipses stay what they are under transforms that keep the axes.
ExactShape TransformedShape(const ExactShape& shape, const Matrix& m)
{
    if (!m.KeepsAxes())
        return {};
    struct Visitor {
        const Matrix& m;
        ExactShape operator()(std::monostate) const { return {}; }
        ExactShape operator()(const Rectangle& r) const
        {
            const Point a = m.Apply({r.left, r.top}), b = m.Apply({r.right, r.bottom});
            return Rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        }
        ExactShape operator()(const Ellipse& e) const
        {
            return Ellipse{m.Apply(e.centre), std::abs(e.radiusX * m.m11), std::abs(e.radiusY * m.m22)};
        }
    };
    return std::visit(Visitor{m}, shape);
}

Curve ReversedCurve(const Curve& curve, Point from)
{
    struct Visitor {
        Point from;
        Curve operator()(const Line&) const { return Line{from}; }
        Curve operator()(const Quadratic& c) const { return Quadratic{c.control, from}; }
        Curve operator()(const Cubic& c) const { return Cubic{c.second, c.first, from}; }
        Curve operator()(const Arc& c) const { return Arc{from, c.radiusX, c.radiusY, c.rotation, !c.clockwise, c.large}; }
    };
    return std::visit(Visitor{from}, curve);
}

} // namespace

Path Transformed(const Path& path, const Matrix& matrix)
{
    if (matrix.IsIdentity())
        return path;
    Path result{{}, path.fill, TransformedShape(path.shape, matrix)};
    result.figures.reserve(path.figures.size());
    for (const Figure& figure : path.figures) {
        Figure mapped{matrix.Apply(figure.start), {}, figure.filled, figure.closed, figure.closingStroked};
        mapped.segments.reserve(figure.segments.size());
        for (const Segment& segment : figure.segments)
            mapped.segments.push_back({TransformedCurve(segment.curve, matrix), segment.stroked});
        result.figures.push_back(std::move(mapped));
    }
    return result;
}

Figure Reversed(const Figure& figure)
{
    Figure reversed{figure.start, {}, figure.filled, figure.closed, figure.closingStroked};
    Point from = figure.start;
    std::vector<Point> starts;
    starts.reserve(figure.segments.size());
    for (const Segment& segment : figure.segments) {
        starts.push_back(from);
        from = EndOf(segment.curve);
    }
    reversed.start = from;
    for (size_t i = figure.segments.size(); i-- > 0;)
        reversed.segments.push_back({ReversedCurve(figure.segments[i].curve, starts[i]), figure.segments[i].stroked});
    return reversed;
}

} // namespace StandIn::D2D::Geometry
