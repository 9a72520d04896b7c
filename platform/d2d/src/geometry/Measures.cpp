#include "Measures.h"

#include "Flattening.h"
#include "Orientation.h"

#include "../stroke/MeasuredPolyline.h"
#include "../Plane.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {


double DistanceToSegment(Point p, Point a, Point b)
{
    const Point ab = b - a;
    const double span = Dot(ab, ab);
    const double t = span > 0 ? std::clamp(Dot(p - a, ab) / span, 0.0, 1.0) : 0.0;
    return Length(p - Point{a.x + ab.x * t, a.y + ab.y * t});
}

bool NearEdge(const std::vector<Polygon>& polygons, Point p, double slack)
{
    bool near = false;
    ForEachEdge(polygons, [&](const Edge& e) { near = near || DistanceToSegment(p, e.from, e.to) <= slack; });
    return near;
}

std::vector<Point> Distinct(const std::vector<Point>& points)
{
    std::vector<Point> distinct;
    for (Point point : points) {
        if (distinct.empty() || distinct.back().x != point.x || distinct.back().y != point.y)
            distinct.push_back(point);
    }
    return distinct;
}

} // namespace

bool PolygonsContain(const std::vector<Polygon>& polygons, FillMode fill, Point point, double slack)
{
    const Winding winding = WindingsAround(polygons, {point}).front();
    return winding.onEdge || Filled(winding, fill) || NearEdge(polygons, point, slack);
}

double Area(const Path& path, double tolerance)
{
    return SignedArea(Simplified(FilledPolygons(path, tolerance), path.fill));
}

double Length(const Path& path, double tolerance)
{
    double length = 0;
    for (const Stroke::FlatFigure& figure : FlattenedFigures(path, tolerance)) {
        const std::vector<Point> points = Distinct(figure.points);
        if (points.size() > 1)
            length += Stroke::MeasuredPolyline(points, figure.closed).Length();
    }
    return length;
}

bool PointAtLength(const Path& path, double distance, double tolerance, PointAndTangent& result)
{
    const std::vector<Stroke::FlatFigure> figures = FlattenedFigures(path, tolerance);
    if (figures.empty())
        return false;
    result = {figures.front().points.front(), {1, 0}};
    double remaining = std::max(distance, 0.0);
    for (const Stroke::FlatFigure& figure : figures) {
        const std::vector<Point> points = Distinct(figure.points);
        if (points.size() < 2)
            continue;
        const Stroke::MeasuredPolyline line(points, figure.closed);
        const double along = std::min(remaining, line.Length());
        result = {line.At(along), line.DirectionAt(along)};
        if (remaining <= line.Length())
            return true;
        remaining -= line.Length();
    }
    return true;
}

bool FillContains(const Path& path, Point point, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    return PolygonsContain(FilledPolygons(path, usable), path.fill, point, usable);
}

std::vector<Polygon> StrokePolygons(const Path& path, double width, const Stroke::Style& style, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    return Stroke::StrokedArea(StrokedFigures(path, usable), width, style, usable);
}

bool StrokeContains(const Path& path, Point point, double width, const Stroke::Style& style, double tolerance)
{
    return PolygonsContain(StrokePolygons(path, width, style, tolerance), FillMode::Winding, point,
                           UsableTolerance(tolerance));
}

} // namespace StandIn::D2D::Geometry
