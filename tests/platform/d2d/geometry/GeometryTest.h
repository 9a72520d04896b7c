// Builders shared by the geometry engine's tests.
#pragma once

#include "d2d/src/geometry/Path.h"
#include "d2d/src/geometry/Relation.h"
#include "d2d/src/geometry/Shapes.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <ostream>
#include <vector>

namespace StandIn::D2D::Geometry {

// Relations print by name in failures.
inline void PrintTo(Relation relation, std::ostream* os)
{
    constexpr std::array names{"Unknown", "Disjoint", "IsContained", "Contains", "Overlap"};
    *os << names.at(static_cast<std::size_t>(relation));
}

} // namespace StandIn::D2D::Geometry

namespace GeometryTest {

using namespace StandIn::D2D::Geometry;
using StandIn::D2D::Point;
using StandIn::D2D::Polygon;

constexpr double Pi = std::numbers::pi;

inline Path Circle(double x, double y, double radius) { return EllipsePath({{x, y}, radius, radius}); }

// The same figures with no shape, so that every operation has to take the polygon road.
inline Path Anonymous(Path path)
{
    path.shape = {};
    return path;
}

inline Path OneFigure(Point start, std::vector<Curve> curves, bool closed, bool filled = true)
{
    Figure figure{start, {}, filled, closed};
    for (const Curve& curve : curves)
        figure.segments.push_back({curve, true});
    return {{figure}, FillMode::Alternate, {}};
}

inline Path ArcPath(Point from, Arc arc) { return OneFigure(from, {arc}, false); }

} // namespace GeometryTest
