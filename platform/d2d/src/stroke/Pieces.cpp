#include "Pieces.h"

#include "../Plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn::D2D::Stroke {

namespace {

constexpr double DefaultTolerance = 0.25;
constexpr double Parallel = 1e-12;     // |sin| of a turn below which two directions are one line
constexpr double MaximumSegments = 4096; // per full circle, whatever the tolerance

double SignedArea(const Polygon& polygon)
{
    double twice = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        twice += Cross(polygon[j], polygon[i]);
    return twice / 2;
}

double ArcStep(double radius, double tolerance)
{
    if (!(tolerance > 0) || !std::isfinite(tolerance))
        tolerance = DefaultTolerance;
    const double ratio = std::min(tolerance / radius, 1.0);
    return std::max(2 * std::acos(1 - ratio), 2 * std::numbers::pi / MaximumSegments);
}

// The signed angle that turns unit vector a onto unit vector b, within a half turn.
double Turn(Point a, Point b) { return std::atan2(Cross(a, b), Dot(a, b)); }

} // namespace

Pieces::Pieces(double width, Join join, double miterLimit, double tolerance)
    : m_half(width / 2), m_join(join), m_miterLimit(std::isnan(miterLimit) ? 1.0 : std::max(miterLimit, 1.0)),
      m_step(ArcStep(m_half, tolerance))
{
}

void Pieces::Add(Polygon polygon)
{
    const double area = SignedArea(polygon);
    if (!(std::abs(area) > 0))
        return;
    if (area < 0)
        std::reverse(polygon.begin(), polygon.end());
    m_polygons.push_back(std::move(polygon));
}

void Pieces::AddArc(Polygon& polygon, Point centre, Point from, double sweep) const
{
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / m_step)));
    const double start = std::atan2(from.y, from.x);
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + sweep * i / steps;
        polygon.push_back(centre + Point{std::cos(angle), std::sin(angle)} * m_half);
    }
}

void Pieces::Segment(Point a, Point b)
{
    if (a.x == b.x && a.y == b.y)
        return;
    const Point n = Left(Unit(b - a)) * m_half;
    Add({a + n, a - n, b - n, b + n});
}

void Pieces::Joint(Point at, Point in, Point out)
{
    const double sine = Cross(in, out);
    const bool reversal = std::abs(sine) <= Parallel && Dot(in, out) < 0;
    if (std::abs(sine) <= Parallel && !reversal)
        return;
    // The outer side is the one the path turns away from; a reversal has its outer end straight ahead.
    const Point n0 = sine > 0 ? -Left(in) : Left(in);
    const Point n1 = sine > 0 ? -Left(out) : Left(out);
    const Point bisector = reversal ? in : Unit(n0 + n1);
    switch (m_join) {
    case Join::Bevel:
        Add({at, at + n0 * m_half, at + n1 * m_half});
        return;
    case Join::Round: {
        Polygon wedge{at};
        AddArc(wedge, at, n0, 2 * Turn(n0, bisector));
        Add(std::move(wedge));
        return;
    }
    case Join::Miter:
        Miter(at, n0, n1, bisector, in, out, true);
        return;
    case Join::MiterOrBevel:
        Miter(at, n0, n1, bisector, in, out, false);
        return;
    }
}

void Pieces::Miter(Point at, Point n0, Point n1, Point bisector, Point in, Point out, bool clip)
{
    // The tip lies 1 / cos(a) half widths from the join point, a being half the angle between the normals.
    const double cosine = Dot(n0, bisector);
    if (cosine * m_miterLimit >= 1) {
        Add({at, at + n0 * m_half, at + bisector * (m_half / cosine), at + n1 * m_half});
        return;
    }
    if (!clip) {
        Add({at, at + n0 * m_half, at + n1 * m_half});
        return;
    }
    // Cut the miter square to its bisector at the limit: each outer edge runs on until it meets the cut.
    const double run = m_half * (m_miterLimit - cosine) / Dot(in, bisector);
    Add({at, at + n0 * m_half, at + n0 * m_half + in * run, at + n1 * m_half - out * run, at + n1 * m_half});
}

void Pieces::End(Point at, Point outward, Cap cap)
{
    const Point n = Left(outward) * m_half;
    const Point reach = outward * m_half;
    switch (cap) {
    case Cap::Flat:
        return;
    case Cap::Square:
        Add({at + n, at - n, at - n + reach, at + n + reach});
        return;
    case Cap::Triangle:
        Add({at + n, at - n, at + reach});
        return;
    case Cap::Round: {
        Polygon half;
        AddArc(half, at, Left(outward), -std::numbers::pi);
        Add(std::move(half));
        return;
    }
    }
}

void Pieces::Spot(Point at, Point along, Cap back, Cap front)
{
    End(at, -along, back);
    End(at, along, front);
}

} // namespace StandIn::D2D::Stroke
