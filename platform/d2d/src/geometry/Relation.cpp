#include "Relation.h"

#include "Bounds.h"
#include "EdgeRelation.h"
#include "Flattening.h"
#include "Orientation.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {

// An overlap thinner than this part of the tolerance, along the outline, is none.
constexpr double Sliver = 1e-3;

Relation Swapped(Relation relation)
{
    if (relation == Relation::Contains)
        return Relation::IsContained;
    if (relation == Relation::IsContained)
        return Relation::Contains;
    return relation;
}

bool Inside(const Rectangle& inner, const Rectangle& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

bool HasArea(const Rectangle& r) { return r.right > r.left && r.bottom > r.top; }
bool HasArea(const Ellipse& e) { return e.radiusX > 0 && e.radiusY > 0; }

Relation RectangleToRectangle(const Rectangle& a, const Rectangle& b)
{
    if (a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
        return Relation::Disjoint;
    if (Inside(a, b))
        return Relation::IsContained;
    if (Inside(b, a))
        return Relation::Contains;
    return Relation::Overlap;
}

// In the ellipse's unit-circle space, where the rectangle stays a rectangle.
Relation RectangleToEllipse(const Rectangle& r, const Ellipse& e)
{
    const Rectangle bounds{e.centre.x - e.radiusX, e.centre.y - e.radiusY, e.centre.x + e.radiusX, e.centre.y + e.radiusY};
    if (Inside(bounds, r))
        return Relation::Contains;
    const double left = (r.left - e.centre.x) / e.radiusX, right = (r.right - e.centre.x) / e.radiusX;
    const double top = (r.top - e.centre.y) / e.radiusY, bottom = (r.bottom - e.centre.y) / e.radiusY;
    const double farX = std::max(std::abs(left), std::abs(right)), farY = std::max(std::abs(top), std::abs(bottom));
    if (farX * farX + farY * farY <= 1)
        return Relation::IsContained;
    const double nearX = std::clamp(0.0, left, right), nearY = std::clamp(0.0, top, bottom);
    if (nearX * nearX + nearY * nearY >= 1)
        return Relation::Disjoint;
    return Relation::Overlap;
}

Relation CircleToCircle(const Ellipse& a, const Ellipse& b)
{
    const double d = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
    if (d >= a.radiusX + b.radiusX)
        return Relation::Disjoint;
    if (d + a.radiusX <= b.radiusX)
        return Relation::IsContained;
    if (d + b.radiusX <= a.radiusX)
        return Relation::Contains;
    return Relation::Overlap;
}

Relation EllipseToEllipse(const Ellipse& a, const Ellipse& b)
{
    if (a.radiusX == a.radiusY && b.radiusX == b.radiusY)
        return CircleToCircle(a, b);
    return Relation::Unknown;
}

double Perimeter(const std::vector<Polygon>& polygons)
{
    double perimeter = 0;
    ForEachEdge(polygons, [&](const Edge& e) { perimeter += Length(e.to - e.from); });
    return perimeter;
}

// Which of disjoint, is contained, contains and overlap the areas give: `common` is what the two share,
// and anything up to `negligible` is none.
Relation ByAreas(double first, double second, double common, double negligible)
{
    if (common <= negligible)
        return Relation::Disjoint;
    if (first - common <= negligible)
        return Relation::IsContained;
    if (second - common <= negligible)
        return Relation::Contains;
    return Relation::Overlap;
}

double Negligible(const std::vector<Polygon>& a, const std::vector<Polygon>& b, double tolerance)
{
    return Sliver * tolerance * std::min(Perimeter(a), Perimeter(b));
}

Relation PolygonRelation(const Path& first, const Path& second, double tolerance)
{
    const std::vector<Polygon> a = Simplified(FilledPolygons(first, tolerance), first.fill);
    const std::vector<Polygon> b = Simplified(FilledPolygons(second, tolerance), second.fill);
    const double common = SignedArea(Combined(a, FillMode::Winding, b, FillMode::Winding, CombineMode::Intersect));
    return ByAreas(SignedArea(a), SignedArea(b), common, Negligible(a, b, tolerance));
}

Polygon RectanglePolygon(const Rectangle& r) { return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}; }

// The areas' answer where the edges give none. The rectangle is first cut down to the polygons'
// neighbourhood, so that Clipper's grid is fine where the polygons are however far the rectangle reaches.
Relation RectangleByAreas(const Rectangle& r, const std::vector<Polygon>& polygons, FillMode fill, double tolerance)
{
    const double slack = Sliver * tolerance;
    const Box near = Bounds(polygons);
    const Rectangle cut{std::max(r.left, near.left - slack), std::max(r.top, near.top - slack),
                        std::min(r.right, near.right + slack), std::min(r.bottom, near.bottom + slack)};
    if (!HasArea(cut))
        return Relation::Disjoint;
    const bool reachesBeyond = cut.left != r.left || cut.top != r.top || cut.right != r.right || cut.bottom != r.bottom;
    const std::vector<Polygon> a{RectanglePolygon(cut)};
    const std::vector<Polygon> b = Simplified(polygons, fill);
    const double common = SignedArea(Combined(a, FillMode::Winding, b, FillMode::Winding, CombineMode::Intersect));
    const Relation relation = ByAreas(SignedArea(a), SignedArea(b), common, Negligible(a, b, tolerance));
    // Beyond the polygons' box the rectangle is not filled.
    return relation == Relation::IsContained && reachesBeyond ? Relation::Overlap : relation;
}

// A rectangle against any geometry: from the edges in linear time, else from the areas.
Relation RectangleRelation(const Rectangle& r, const Path& other, double tolerance)
{
    if (!HasArea(r))
        return Relation::Disjoint;
    const std::vector<Polygon> polygons = FilledPolygons(other, tolerance);
    const Relation relation = RelationByEdges(r, polygons, other.fill, Sliver * tolerance);
    return relation != Relation::Unknown ? relation : RectangleByAreas(r, polygons, other.fill, tolerance);
}

} // namespace

Relation ExactRelation(const ExactShape& first, const ExactShape& second)
{
    const auto* firstRectangle = std::get_if<Rectangle>(&first);
    const auto* secondRectangle = std::get_if<Rectangle>(&second);
    const auto* firstEllipse = std::get_if<Ellipse>(&first);
    const auto* secondEllipse = std::get_if<Ellipse>(&second);
    if ((firstRectangle != nullptr && !HasArea(*firstRectangle)) || (secondRectangle != nullptr && !HasArea(*secondRectangle)) ||
        (firstEllipse != nullptr && !HasArea(*firstEllipse)) || (secondEllipse != nullptr && !HasArea(*secondEllipse)))
        return Relation::Unknown;
    if (firstRectangle != nullptr && secondRectangle != nullptr)
        return RectangleToRectangle(*firstRectangle, *secondRectangle);
    if (firstRectangle != nullptr && secondEllipse != nullptr)
        return RectangleToEllipse(*firstRectangle, *secondEllipse);
    if (firstEllipse != nullptr && secondRectangle != nullptr)
        return Swapped(RectangleToEllipse(*secondRectangle, *firstEllipse));
    if (firstEllipse != nullptr && secondEllipse != nullptr)
        return EllipseToEllipse(*firstEllipse, *secondEllipse);
    return Relation::Unknown;
}

Relation Compare(const Path& first, const Path& second, double tolerance)
{
    const Relation exact = ExactRelation(first.shape, second.shape);
    if (exact != Relation::Unknown)
        return exact;
    const double usable = UsableTolerance(tolerance);
    if (const auto* rectangle = std::get_if<Rectangle>(&first.shape))
        return RectangleRelation(*rectangle, second, usable);
    if (const auto* rectangle = std::get_if<Rectangle>(&second.shape))
        return Swapped(RectangleRelation(*rectangle, first, usable));
    return PolygonRelation(first, second, usable);
}

} // namespace StandIn::D2D::Geometry
