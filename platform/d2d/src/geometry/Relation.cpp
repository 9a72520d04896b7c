#include "Relation.h"

#include "Flattening.h"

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
    for (const Polygon& polygon : polygons) {
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
            perimeter += std::hypot(polygon[i].x - polygon[j].x, polygon[i].y - polygon[j].y);
    }
    return perimeter;
}

Relation PolygonRelation(const Path& first, const Path& second, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    const std::vector<Polygon> a = Simplified(FilledPolygons(first, usable), first.fill);
    const std::vector<Polygon> b = Simplified(FilledPolygons(second, usable), second.fill);
    const double negligible = Sliver * usable * std::min(Perimeter(a), Perimeter(b));
    const double common = SignedArea(Combined(a, FillMode::Winding, b, FillMode::Winding, CombineMode::Intersect));
    if (common <= negligible)
        return Relation::Disjoint;
    if (SignedArea(a) - common <= negligible)
        return Relation::IsContained;
    if (SignedArea(b) - common <= negligible)
        return Relation::Contains;
    return Relation::Overlap;
}

} // namespace

Relation ExactRelation(const Shape& first, const Shape& second)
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
    return exact != Relation::Unknown ? exact : PolygonRelation(first, second, tolerance);
}

} // namespace StandIn::D2D::Geometry
