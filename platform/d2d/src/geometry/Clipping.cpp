#include "Clipping.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {

// Clipper works on integers: 2^20 steps to the unit, fewer where the coordinates would pass 2^60, so
// that the largest keeps the precision of a double and Clipper's exact range holds it.
constexpr double FinestScale = 0x1p20;
constexpr double Reach = 0x1p60;

double LargestCoordinate(const std::vector<Polygon>& polygons)
{
    double largest = 0;
    for (const Polygon& polygon : polygons) {
        for (const Point point : polygon) {
            for (const double value : {point.x, point.y}) {
                if (std::isfinite(value))
                    largest = std::max(largest, std::abs(value));
            }
        }
    }
    return largest;
}

// The power of two that maps the polygons' coordinates into Clipper's range.
double ScaleFor(double largest)
{
    if (largest * FinestScale <= Reach)
        return FinestScale;
    int exponent = 0;
    std::frexp(Reach / largest, &exponent);
    return std::ldexp(1.0, exponent - 1);
}

// A value that is not finite has no place on the grid; it stays at the origin.
ClipperLib::cInt ToFixed(double value, double scale)
{
    return std::isfinite(value) ? static_cast<ClipperLib::cInt>(std::llround(value * scale)) : 0;
}

ClipperLib::Paths ToPaths(const std::vector<Polygon>& polygons, double scale)
{
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for (const Polygon& polygon : polygons) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        for (Point point : polygon)
            path.push_back({ToFixed(point.x, scale), ToFixed(point.y, scale)});
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Polygon> FromPaths(const ClipperLib::Paths& paths, double scale)
{
    std::vector<Polygon> polygons;
    polygons.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        Polygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& point : path)
            polygon.push_back({static_cast<double>(point.X) / scale, static_cast<double>(point.Y) / scale});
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
    const double scale = ScaleFor(LargestCoordinate(polygons));
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(polygons, scale), ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ToFillType(fill), ToFillType(fill));
    return FromPaths(solution, scale);
}

std::vector<Polygon> Combined(const std::vector<Polygon>& first, FillMode firstFill, const std::vector<Polygon>& second,
                              FillMode secondFill, CombineMode mode)
{
    const double scale = ScaleFor(std::max(LargestCoordinate(first), LargestCoordinate(second)));
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(first, scale), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToPaths(second, scale), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ToClipType(mode), solution, ToFillType(firstFill), ToFillType(secondFill));
    return FromPaths(solution, scale);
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
