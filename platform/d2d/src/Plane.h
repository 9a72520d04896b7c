// The plane both engines work in: points (also used as vectors) and polygons, in double precision.
#pragma once

#include <cmath>
#include <vector>

namespace StandIn::D2D {

struct Point {
    double x, y;
};

// A closed polygon: its last point joins its first.
using Polygon = std::vector<Point>;

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
constexpr double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
// The vector turned a quarter counter-clockwise.
constexpr Point Left(Point a) { return {-a.y, a.x}; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }
// The unit vector of a, which must not be zero.
inline Point Unit(Point a) { return a * (1.0 / Length(a)); }
inline bool IsFinite(Point a) { return std::isfinite(a.x) && std::isfinite(a.y); }

} // namespace StandIn::D2D
