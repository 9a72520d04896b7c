// Area, length and hit tests of geometries, on their figures flattened within a tolerance.
#pragma once

#include "Path.h"

#include "../stroke/StrokeOutline.h"

#include <vector>

namespace StandIn::D2D::Geometry {

struct PointAndTangent {
    Point point;
    Point tangent; // unit
};

// The area the filled figures cover under the path's fill mode.
double Area(const Path& path, double tolerance);
// The length of every figure, closing lines included.
double Length(const Path& path, double tolerance);
// The point at a distance along the figures in order, clamped to the first and last points; the tangent of a
// geometry of no length is (1, 0). Empty paths have no point.
bool PointAtLength(const Path& path, double distance, double tolerance, PointAndTangent& result);
// Inside under the fill mode, or nearer than the tolerance to the edge of a filled figure.
bool FillContains(const Path& path, Point point, double tolerance);
// Inside the stroke's outline, or nearer than the tolerance to its edge.
bool StrokeContains(const Path& path, Point point, double width, const Stroke::Style& style, double tolerance);

// The polygons of a stroke, its outline flattened within the tolerance.
std::vector<Polygon> StrokePolygons(const Path& path, double width, const Stroke::Style& style, double tolerance);
// Whether the polygons hold the point under the fill mode, or pass nearer to it than `slack`.
bool PolygonsContain(const std::vector<Polygon>& polygons, FillMode fill, Point point, double slack);

} // namespace StandIn::D2D::Geometry
