#include "Flattening.h"

#include "CentredArc.h"

#include "../Plane.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {


constexpr double MaximumSteps = 4096; // per curve, whatever the tolerance

// Uniform steps keep a polynomial curve within `tolerance` when n^2 >= max|B''| / (8 tolerance).
int Steps(double secondDifference, double factor, double tolerance)
{
    const double n = std::ceil(std::sqrt(factor * secondDifference / (8 * tolerance)));
    return static_cast<int>(std::clamp(std::isfinite(n) ? n : 1.0, 1.0, MaximumSteps));
}

void AppendQuadratic(std::vector<Point>& points, Point p0, const Quadratic& q, double tolerance)
{
    const int steps = Steps(Length(p0 - q.control * 2 + q.to), 2, tolerance);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, s = 1 - t;
        points.push_back(i == steps ? q.to : p0 * (s * s) + q.control * (2 * s * t) + q.to * (t * t));
    }
}

void AppendCubic(std::vector<Point>& points, Point p0, const Cubic& c, double tolerance)
{
    const double bend = std::max(Length(p0 - c.first * 2 + c.second), Length(c.first - c.second * 2 + c.to));
    const int steps = Steps(bend, 6, tolerance);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, s = 1 - t;
        points.push_back(i == steps ? c.to
                                    : p0 * (s * s * s) + c.first * (3 * s * s * t) + c.second * (3 * s * t * t) +
                                          c.to * (t * t * t));
    }
}

std::vector<Point> FigurePoints(const Figure& figure, double tolerance)
{
    std::vector<Point> points{figure.start};
    for (const Segment& segment : figure.segments)
        AppendFlattened(points, points.back(), segment.curve, tolerance);
    return points;
}

} // namespace

double UsableTolerance(double tolerance)
{
    return tolerance > 0 && std::isfinite(tolerance) ? tolerance : DefaultTolerance;
}

void AppendFlattened(std::vector<Point>& points, Point from, const Curve& curve, double tolerance)
{
    struct Visitor {
        std::vector<Point>& points;
        Point from;
        double tolerance;
        void operator()(const Line& c) const { points.push_back(c.to); }
        void operator()(const Quadratic& c) const { AppendQuadratic(points, from, c, tolerance); }
        void operator()(const Cubic& c) const { AppendCubic(points, from, c, tolerance); }
        void operator()(const Arc& c) const
        {
            const std::vector<Point> arc = CentredArc(from, c).Flattened(tolerance);
            points.insert(points.end(), arc.begin(), arc.end());
        }
    };
    std::visit(Visitor{points, from, UsableTolerance(tolerance)}, curve);
}

std::vector<Stroke::FlatFigure> FlattenedFigures(const Path& path, double tolerance)
{
    std::vector<Stroke::FlatFigure> figures;
    figures.reserve(path.figures.size());
    for (const Figure& figure : path.figures)
        figures.push_back({FigurePoints(figure, tolerance), figure.closed});
    return figures;
}

std::vector<Polygon> FilledPolygons(const Path& path, double tolerance)
{
    std::vector<Polygon> polygons;
    for (const Figure& figure : path.figures) {
        if (figure.filled)
            polygons.push_back(FigurePoints(figure, tolerance));
    }
    return polygons;
}

std::vector<Stroke::FlatFigure> StrokedFigures(const Path& path, double tolerance)
{
    std::vector<Stroke::FlatFigure> figures;
    for (const Figure& figure : path.figures) {
        for (const Figure& piece : StrokedPieces(figure))
            figures.push_back({FigurePoints(piece, tolerance), piece.closed});
    }
    return figures;
}

} // namespace StandIn::D2D::Geometry
