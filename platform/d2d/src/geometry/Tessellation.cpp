#include "Tessellation.h"

#include "Flattening.h"
#include "Orientation.h"

#include <algorithm>

namespace StandIn::D2D::Geometry {

namespace {

struct DownwardEdge {
    Point top, bottom; // top.y < bottom.y

    double XAt(double y) const { return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y); }
};

std::vector<DownwardEdge> EdgesOf(const std::vector<Polygon>& polygons)
{
    std::vector<DownwardEdge> edges;
    ForEachEdge(polygons, [&](const Edge& e) {
        if (e.from.y != e.to.y)
            edges.push_back(e.from.y < e.to.y ? DownwardEdge{e.from, e.to} : DownwardEdge{e.to, e.from});
    });
    return edges;
}

std::vector<double> Heights(const std::vector<Polygon>& polygons)
{
    std::vector<double> heights;
    for (const Polygon& polygon : polygons) {
        for (Point point : polygon)
            heights.push_back(point.y);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

void AddTrapezoid(std::vector<Triangle>& triangles, const DownwardEdge& left, const DownwardEdge& right, double y0, double y1)
{
    const Point a{left.XAt(y0), y0}, b{right.XAt(y0), y0}, c{right.XAt(y1), y1}, d{left.XAt(y1), y1};
    if (b.x > a.x)
        triangles.push_back({a, b, c});
    if (c.x > d.x)
        triangles.push_back({a, c, d});
}

} // namespace

std::vector<Triangle> Tessellated(const Path& path, double tolerance)
{
    // The simplified polygons do not cross, so inside and outside alternate across each band.
    const std::vector<Polygon> polygons = Simplified(FilledPolygons(path, UsableTolerance(tolerance)), path.fill);
    const std::vector<DownwardEdge> edges = EdgesOf(polygons);
    const std::vector<double> heights = Heights(polygons);
    std::vector<Triangle> triangles;
    std::vector<const DownwardEdge*> crossing;
    for (size_t band = 1; band < heights.size(); ++band) {
        const double y0 = heights[band - 1], y1 = heights[band], middle = (y0 + y1) / 2;
        crossing.clear();
        for (const DownwardEdge& edge : edges) {
            if (edge.top.y <= y0 && edge.bottom.y >= y1)
                crossing.push_back(&edge);
        }
        std::sort(crossing.begin(), crossing.end(),
                  [middle](const DownwardEdge* l, const DownwardEdge* r) { return l->XAt(middle) < r->XAt(middle); });
        for (size_t i = 0; i + 1 < crossing.size(); i += 2)
            AddTrapezoid(triangles, *crossing[i], *crossing[i + 1], y0, y1);
    }
    return triangles;
}

} // namespace StandIn::D2D::Geometry
