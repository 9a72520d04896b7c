#include "Window.h"

#include <cmath>
#include <utility>

namespace StandIn::D2D::Stroke {

namespace {

// A double-double: hi + lo with |lo| at most half an ulp of hi, some 32 significant digits. A
// crossing of a side from 1e30 away loses nothing that lands on the window.
struct Wide {
    double hi, lo;
};

Wide Sum(double a, double b) noexcept
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

Wide Normal(double hi, double lo) noexcept
{
    const double s = hi + lo;
    return {s, lo - (s - hi)};
}

Wide operator+(Wide a, Wide b) noexcept
{
    const Wide s = Sum(a.hi, b.hi);
    return Normal(s.hi, s.lo + a.lo + b.lo);
}

Wide operator-(Wide a) noexcept { return {-a.hi, -a.lo}; }

Wide operator*(Wide a, Wide b) noexcept
{
    const double p = a.hi * b.hi;
    return Normal(p, std::fma(a.hi, b.hi, -p) + a.hi * b.lo + a.lo * b.hi);
}

Wide operator/(Wide a, Wide b) noexcept
{
    const double q1 = a.hi / b.hi;
    const Wide r = a + -(Wide{q1, 0} * b);
    const double q2 = r.hi / b.hi;
    return Normal(q1, q2);
}

// The coordinate v of the point at u on the line through (ua, va) and (ub, vb), from the end nearer u.
double Along(double ua, double va, double ub, double vb, double u) noexcept
{
    if (std::abs(u - ub) < std::abs(u - ua)) {
        std::swap(ua, ub);
        std::swap(va, vb);
    }
    const Wide t = Sum(u, -ua) / Sum(ub, -ua);
    const Wide v = Wide{va, 0} + t * Sum(vb, -va);
    return v.hi + v.lo;
}

// Each side as the line it lies on and the half plane inside it, in Side order.
struct SideLine {
    double Rect::*bound;
    bool vertical; // the line x = bound, else y = bound
    bool atLeast;  // inside where the coordinate is at least the bound
};
constexpr SideLine sideLines[] = {
    {&Rect::left, true, true}, {&Rect::right, true, false}, {&Rect::top, false, true}, {&Rect::bottom, false, false}};

const SideLine& LineOf(Side side) noexcept { return sideLines[static_cast<int>(side)]; }

} // namespace

bool Rect::ContainsAll(const Point* points, int count) const noexcept
{
    for (int i = 0; i < count; ++i) {
        if (!Contains(points[i]))
            return false;
    }
    return true;
}

bool Rect::MissesAll(const Point* points, int count) const noexcept
{
    for (const Side side : Sides) {
        bool outside = true;
        for (int i = 0; i < count && outside; ++i)
            outside = !Inside(points[i], *this, side);
        if (outside)
            return true;
    }
    return false;
}

bool Inside(Point p, const Rect& area, Side side) noexcept
{
    const SideLine& line = LineOf(side);
    const double coordinate = line.vertical ? p.x : p.y;
    const double bound = area.*line.bound;
    return line.atLeast ? coordinate >= bound : coordinate <= bound;
}

Point Crossing(Point a, Point b, const Rect& area, Side side) noexcept
{
    const SideLine& line = LineOf(side);
    const double bound = area.*line.bound;
    if (line.vertical)
        return {bound, Along(a.x, a.y, b.x, b.y, bound)};
    return {Along(a.y, a.x, b.y, b.x, bound), bound};
}

bool ClipSegment(Point& a, Point& b, const Rect& area) noexcept
{
    for (const Side side : Sides) {
        const bool inA = Inside(a, area, side), inB = Inside(b, area, side);
        if (!inA && !inB)
            return false;
        if (!inA)
            a = Crossing(a, b, area, side);
        else if (!inB)
            b = Crossing(a, b, area, side);
    }
    return true;
}

} // namespace StandIn::D2D::Stroke
