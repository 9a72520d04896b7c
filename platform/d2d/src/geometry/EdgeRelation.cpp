#include "EdgeRelation.h"

#include "Orientation.h"

#include "../Plane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace StandIn::D2D::Geometry {

namespace {


// Edges kept to take samples beside, on each side of the rectangle's outline.
constexpr std::size_t SampledEdges = 4;
// How far a sample lies off an edge along an axis, for the size of its coordinates: far above rounding,
// far below any detail a figure can show.
constexpr double Step = 0x1p-40;

Rectangle Grown(const Rectangle& r, double by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool StrictlyInside(Point p, const Rectangle& r)
{
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

bool Outside(Point p, const Rectangle& r) { return p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom; }

std::array<Point, 4> Corners(const Rectangle& r)
{
    return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

// The box the edge spans.
Rectangle BoxOf(const Edge& e)
{
    return {std::min(e.from.x, e.to.x), std::min(e.from.y, e.to.y), std::max(e.from.x, e.to.x),
            std::max(e.from.y, e.to.y)};
}

// Whether the box of an edge is flat: the edge runs along an axis.
bool Straight(const Rectangle& box) { return box.left == box.right || box.top == box.bottom; }

Rectangle Common(const Rectangle& a, const Rectangle& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The part of the edge's box inside the rectangle.
Rectangle BoxInside(const Edge& e, const Rectangle& r) { return Common(r, BoxOf(e)); }

// Whether the edge passes through the open rectangle.
bool Enters(const Edge& e, const Rectangle& r)
{
    const Rectangle box = BoxOf(e);
    if (box.right <= r.left || box.left >= r.right || box.bottom <= r.top || box.top >= r.bottom)
        return false;
    if (Straight(box))
        return true;
    // The edge is the diagonal of its own box, so it meets the open rectangle where its line parts the
    // corners of what the two boxes share, which is finite.
    bool counter = false, clockwise = false;
    for (const Point corner : Corners(BoxInside(e, r))) {
        const int side = Orientation(e.from, e.to, corner);
        counter = counter || side > 0;
        clockwise = clockwise || side < 0;
    }
    return counter && clockwise;
}

bool Leaves(const Edge& e, const Rectangle& r) { return Outside(e.from, r) || Outside(e.to, r); }

bool HasLength(const Edge& e) { return e.from.x != e.to.x || e.from.y != e.to.y; }

Point Middle(Point a, Point b) { return {a.x / 2 + b.x / 2, a.y / 2 + b.y / 2}; }

bool Same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Two points in the box either side of the edge, close to it, where the edge passes through the box.
// They are found by halving, with exact sides: a point placed on the edge by its parameter would be
// rounded off it where the edge is long.
std::array<Point, 2> Beside(const Edge& e, const Rectangle& box)
{
    const Rectangle span = BoxOf(e);
    if (Straight(span)) {
        // Along the middle of the edge's part in the box, a small step to each side.
        const Rectangle part = Common(span, box);
        const Point middle = Middle({part.left, part.top}, {part.right, part.bottom});
        const double step = Step * std::max({std::abs(middle.x), std::abs(middle.y), 1.0});
        const Point off = span.left == span.right ? Point{step, 0} : Point{0, step};
        return {middle - off, middle + off};
    }
    const std::array<Point, 4> corners = Corners(box);
    const auto side = [&](Point p) { return Orientation(e.from, e.to, p); };
    Point near = Middle({box.left, box.top}, {box.right, box.bottom});
    int nearSide = side(near);
    if (nearSide == 0) {
        const auto corner = std::find_if(corners.begin(), corners.end(), [&](Point c) { return side(c) != 0; });
        if (corner == corners.end())
            return {near, near};
        near = Middle(near, *corner);
        nearSide = side(*corner);
    }
    const auto opposite = std::find_if(corners.begin(), corners.end(), [&](Point c) { return side(c) == -nearSide; });
    if (opposite == corners.end())
        return {near, near};
    Point far = *opposite;
    for (;;) {
        const Point middle = Middle(near, far);
        const int middleSide = side(middle);
        if (Same(middle, near) || Same(middle, far) || middleSide == 0)
            return {near, far};
        (middleSide == nearSide ? near : far) = middle;
    }
}

// A part beyond the rectangle of the edge's box, on the side where one of its ends lies.
Rectangle BoxOutside(const Edge& e, const Rectangle& r)
{
    Rectangle box = BoxOf(e);
    const Point end = Outside(e.from, r) ? e.from : e.to;
    if (end.x < r.left)
        box.right = r.left;
    else if (end.x > r.right)
        box.left = r.right;
    else if (end.y < r.top)
        box.bottom = r.top;
    else
        box.top = r.bottom;
    return box;
}

void AddSamples(const std::array<Point, 2>& points, std::vector<Point>& samples)
{
    samples.insert(samples.end(), points.begin(), points.end());
}

// A point inside the open interval, which may be unbounded.
double Within(double low, double high)
{
    if (std::isfinite(low) && std::isfinite(high))
        return low / 2 + high / 2;
    if (std::isfinite(high))
        return high - 1 - std::abs(high);
    if (std::isfinite(low))
        return low + 1 + std::abs(low);
    return 0;
}

// What the samples show: filled and empty points inside the rectangle, filled points beyond it.
struct Evidence {
    bool filledInside = false;
    bool emptyInside = false;
    bool filledOutside = false;
};

Evidence Sampled(const std::vector<Polygon>& polygons, FillMode fill, const std::vector<Edge>& entering,
                 const Rectangle& inner, const std::vector<Edge>& leaving, const Rectangle& outer)
{
    std::vector<Point> samples;
    for (const Edge& e : entering)
        AddSamples(Beside(e, BoxInside(e, inner)), samples);
    const std::size_t insideSamples = samples.size();
    for (const Edge& e : leaving)
        AddSamples(Beside(e, BoxOutside(e, outer)), samples);
    const std::vector<Winding> windings = WindingsAround(polygons, samples);
    Evidence evidence;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (windings[k].onEdge)
            continue;
        const bool filled = Filled(windings[k], fill);
        if (k < insideSamples && StrictlyInside(samples[k], inner)) {
            evidence.filledInside = evidence.filledInside || filled;
            evidence.emptyInside = evidence.emptyInside || !filled;
        } else if (k >= insideSamples && Outside(samples[k], outer)) {
            evidence.filledOutside = evidence.filledOutside || filled;
        }
    }
    return evidence;
}

} // namespace

Relation RelationByEdges(const Rectangle& rectangle, const std::vector<Polygon>& polygons, FillMode fill, double slack)
{
    const Rectangle inner = Grown(rectangle, -slack), outer = Grown(rectangle, slack);
    if (!(inner.left < inner.right && inner.top < inner.bottom))
        return Relation::Disjoint;
    bool enters = false, leaves = false;
    std::vector<Edge> entering, leaving;
    ForEachEdge(polygons, [&](const Edge& e) {
        if (Enters(e, inner)) {
            enters = true;
            if (entering.size() < SampledEdges && HasLength(e))
                entering.push_back(e);
        }
        if (Leaves(e, outer)) {
            leaves = true;
            if (leaving.size() < SampledEdges && HasLength(e))
                leaving.push_back(e);
        }
    });
    // No edge inside: the winding number is the same all over the rectangle.
    if (!enters) {
        const Winding winding = WindingsAround(polygons, {{Within(inner.left, inner.right), Within(inner.top, inner.bottom)}}).front();
        if (winding.onEdge)
            return Relation::Unknown;
        return Filled(winding, fill) ? Relation::IsContained : Relation::Disjoint;
    }
    const Evidence evidence = Sampled(polygons, fill, entering, inner, leaving, outer);
    if (!evidence.filledInside || !evidence.emptyInside)
        return Relation::Unknown;
    if (!leaves)
        return Relation::Contains;
    return evidence.filledOutside ? Relation::Overlap : Relation::Unknown;
}

} // namespace StandIn::D2D::Geometry
