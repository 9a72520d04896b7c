// Outline, Simplify and Widen: geometries rewritten as simpler figures.
#pragma once

#include "Matrix.h"
#include "Path.h"

#include "../stroke/StrokeOutline.h"

#include <vector>

namespace StandIn::D2D::Geometry {

enum class Simplification { CubicsAndLines, Lines }; // D2D1_GEOMETRY_SIMPLIFICATION_OPTION order

// Closed filled figures of lines, one per polygon.
Path PolygonPath(const std::vector<Polygon>& polygons);
// The filled area as figures that do not cross, outer ones running outward (positive shoelace area), holes against.
Path Outline(const Path& path, double tolerance);
// The same figures with only cubics and lines (quadratics raised exactly, arcs in quarter turns), or only lines.
Path Simplify(const Path& path, Simplification option, double tolerance);
// The stroke's polygons, stroked in the path's own space and then transformed, flattened within the tolerance
// of the transformed space.
std::vector<Polygon> WidenedPolygons(const Path& path, double width, const Stroke::Style& style, const Matrix& matrix,
                                     double tolerance);
// The stroked area as figures that do not cross.
Path Widen(const Path& path, double width, const Stroke::Style& style, const Matrix& matrix, double tolerance);

} // namespace StandIn::D2D::Geometry
