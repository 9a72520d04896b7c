#include "Clipping.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {

// Clipper works on integers: 2^20 steps to the unit, coordinates clamped well inside its range.
constexpr double Scale = 1 << 20;
constexpr double Farthest = 1e12;

ClipperLib::cInt ToFixed(double value)
{
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, -Farthest, Farthest);
    return static_cast<ClipperLib::cInt>(std::llround(clamped * Scale));
}

ClipperLib::Paths ToPaths(const std::vector<Polygon>& polygons)
{
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for (const Polygon& polygon : polygons) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        for (Point point : polygon)
            path.push_back({ToFixed(point.x), ToFixed(point.y)});
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Polygon> FromPaths(const ClipperLib::Paths& paths)
{
    std::vector<Polygon> polygons;
    polygons.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        Polygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& point : path)
            polygon.push_back({static_cast<double>(point.X) / Scale, static_cast<double>(point.Y) / Scale});
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

ClipperLib::PolyFillType ToFillType(FillMode fill)
{
    constexpr std::array types{ClipperLib::pftEvenOdd, ClipperLib::pftNonZero};
    return types.at(static_cast<size_t>(fill));
}

ClipperLib::ClipType ToClipType(CombineMode mode)
{
    constexpr std::array types{ClipperLib::ctUnion, ClipperLib::ctIntersection, ClipperLib::ctXor,
                               ClipperLib::ctDifference};
    return types.at(static_cast<size_t>(mode));
}

} // namespace

std::vector<Polygon> Simplified(const std::vector<Polygon>& polygons, FillMode fill)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(polygons), ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ToFillType(fill), ToFillType(fill));
    return FromPaths(solution);
}

std::vector<Polygon> Combined(const std::vector<Polygon>& first, FillMode firstFill, const std::vector<Polygon>& second,
                              FillMode secondFill, CombineMode mode)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(first), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToPaths(second), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ToClipType(mode), solution, ToFillType(firstFill), ToFillType(secondFill));
    return FromPaths(solution);
}

double SignedArea(const Polygon& polygon)
{
    double twice = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    return twice / 2;
}

double SignedArea(const std::vector<Polygon>& polygons)
{
    double area = 0;
    for (const Polygon& polygon : polygons)
        area += SignedArea(polygon);
    return area;
}

} // namespace StandIn::D2D::Geometry
