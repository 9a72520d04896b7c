// Figures as polylines within a tolerance.
#pragma once

#include "../stroke/StrokeOutline.h"
#include "Path.h"

#include <vector>

namespace StandIn::D2D::Geometry {

constexpr double DefaultTolerance = 0.25;

// The tolerance to flatten with: a value that is not positive and finite means the default.
double UsableTolerance(double tolerance);

// Appends the points after `from` that trace the curve within `tolerance`, its end last.
void AppendFlattened(std::vector<Point>& points, Point from, const Curve& curve, double tolerance);

// Every figure as a polyline, each starting with its start point.
std::vector<Stroke::FlatFigure> FlattenedFigures(const Path& path, double tolerance);
// The filled figures as polygons (open ones close for filling).
std::vector<Polygon> FilledPolygons(const Path& path, double tolerance);
// The stroked parts of every figure: a figure with unstroked segments falls apart into open pieces.
std::vector<Stroke::FlatFigure> StrokedFigures(const Path& path, double tolerance);

} // namespace StandIn::D2D::Geometry
