#include "Simplification.h"

#include "CentredArc.h"
#include "Flattening.h"
#include "Measures.h"

#include <cstddef>

namespace StandIn::D2D::Geometry {

namespace {

void AppendCubics(std::vector<Segment>& segments, Point from, const Segment& segment)
{
    struct Visitor {
        std::vector<Segment>& segments;
        Point from;
        bool stroked;
        void operator()(const Line& c) const { segments.push_back({c, stroked}); }
        void operator()(const Cubic& c) const { segments.push_back({c, stroked}); }
        void operator()(const Quadratic& q) const { segments.push_back({Raised(from, q), stroked}); }
        void operator()(const Arc& a) const
        {
            const CentredArc arc(from, a);
            if (arc.IsLine()) {
                segments.push_back({Line{a.to}, stroked});
                return;
            }
            for (const Cubic& cubic : arc.Cubics())
                segments.push_back({cubic, stroked});
        }
    };
    std::visit(Visitor{segments, from, segment.stroked}, segment.curve);
}

void AppendLines(std::vector<Segment>& segments, Point from, const Segment& segment, double tolerance)
{
    std::vector<Point> points;
    AppendFlattened(points, from, segment.curve, tolerance);
    for (Point point : points)
        segments.push_back({Line{point}, segment.stroked});
}

} // namespace

Path PolygonPath(const std::vector<Polygon>& polygons)
{
    Path path{{}, FillMode::Winding, {}};
    for (const Polygon& polygon : polygons) {
        if (polygon.size() < 3)
            continue;
        Figure figure{polygon.front(), {}, true, true};
        for (size_t i = 1; i < polygon.size(); ++i)
            figure.segments.push_back({Line{polygon[i]}, true});
        path.figures.push_back(std::move(figure));
    }
    return path;
}

Path Outline(const Path& path, double tolerance)
{
    return PolygonPath(Simplified(FilledPolygons(path, UsableTolerance(tolerance)), path.fill));
}

Path Simplify(const Path& path, Simplification option, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    Path result{{}, path.fill, {}};
    for (const Figure& figure : path.figures) {
        Figure simple{figure.start, {}, figure.filled, figure.closed, figure.closingStroked};
        Point from = figure.start;
        for (const Segment& segment : figure.segments) {
            if (option == Simplification::Lines)
                AppendLines(simple.segments, from, segment, usable);
            else
                AppendCubics(simple.segments, from, segment);
            from = EndOf(segment.curve);
        }
        result.figures.push_back(std::move(simple));
    }
    return result;
}

std::vector<Polygon> WidenedPolygons(const Path& path, double width, const Stroke::Style& style, const Matrix& matrix,
                                     double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    const double scale = matrix.LargestScale();
    std::vector<Polygon> polygons = StrokePolygons(path, width, style, scale > 0 ? usable / scale : usable);
    if (matrix.IsIdentity())
        return polygons;
    for (Polygon& polygon : polygons) {
        for (Point& point : polygon)
            point = matrix.Apply(point);
    }
    return polygons;
}

Path Widen(const Path& path, double width, const Stroke::Style& style, const Matrix& matrix, double tolerance)
{
    return PolygonPath(Simplified(WidenedPolygons(path, width, style, matrix, tolerance), FillMode::Winding));
}

} // namespace StandIn::D2D::Geometry
