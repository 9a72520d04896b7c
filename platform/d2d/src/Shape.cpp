#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D {
namespace {

// The control distance of a cubic Bezier quarter of a unit circle.
constexpr double Kappa = 0.5522847498307936;

// Appends the quarter of the ellipse around (cx, cy) from angle index `quarter` (0 = right, 1 = bottom,
// 2 = left, 3 = top, turning clockwise on a y-down surface) to the next.
void Quarter(DrawnPath& path, double cx, double cy, double rx, double ry, int quarter)
{
    static constexpr double xs[] = {1, 0, -1, 0};
    static constexpr double ys[] = {0, 1, 0, -1};
    const int next = (quarter + 1) % 4;
    const double x0 = xs[quarter], y0 = ys[quarter], x1 = xs[next], y1 = ys[next];
    path.CurveTo(cx + rx * (x0 + Kappa * x1), cy + ry * (y0 + Kappa * y1), cx + rx * (x1 + Kappa * x0),
                   cy + ry * (y1 + Kappa * y0), cx + rx * x1, cy + ry * y1);
}

void AppendRectangle(DrawnPath& path, const D2D1_RECT_F& r)
{
    path.MoveTo(r.left, r.top);
    path.LineTo(r.right, r.top);
    path.LineTo(r.right, r.bottom);
    path.LineTo(r.left, r.bottom);
    path.Close();
}

} // namespace

Shape Shape::Line(D2D1_POINT_2F from, D2D1_POINT_2F to)
{
    return {[=](DrawnPath& path) {
                path.MoveTo(from.x, from.y);
                path.LineTo(to.x, to.y);
            },
            true, std::numbers::pi};
}

Shape Shape::Rectangle(const D2D1_RECT_F& rect)
{
    return {[=](DrawnPath& path) { AppendRectangle(path, rect); }, false, std::numbers::pi / 2};
}

Shape Shape::RoundedRectangle(const D2D1_ROUNDED_RECT& rounded)
{
    const D2D1_RECT_F r = rounded.rect;
    const double rx = std::clamp(static_cast<double>(rounded.radiusX), 0.0, std::abs(r.right - r.left) / 2.0);
    const double ry = std::clamp(static_cast<double>(rounded.radiusY), 0.0, std::abs(r.bottom - r.top) / 2.0);
    if (rx == 0.0 || ry == 0.0)
        return Rectangle(r);
    return {[=](DrawnPath& path) {
                const double left = std::min(r.left, r.right), right = std::max(r.left, r.right);
                const double top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
                path.MoveTo(left + rx, top);
                path.LineTo(right - rx, top);
                Quarter(path, right - rx, top + ry, rx, ry, 3);
                path.LineTo(right, bottom - ry);
                Quarter(path, right - rx, bottom - ry, rx, ry, 0);
                path.LineTo(left + rx, bottom);
                Quarter(path, left + rx, bottom - ry, rx, ry, 1);
                path.LineTo(left, top + ry);
                Quarter(path, left + rx, top + ry, rx, ry, 2);
                path.Close();
            },
            false, std::numbers::pi};
}

Shape Shape::Ellipse(const D2D1_ELLIPSE& e)
{
    return {[=](DrawnPath& path) {
                const double cx = e.point.x, cy = e.point.y, rx = e.radiusX, ry = e.radiusY;
                path.MoveTo(cx + rx, cy);
                for (int quarter = 0; quarter < 4; ++quarter)
                    Quarter(path, cx, cy, rx, ry, quarter);
                path.Close();
            },
            false, std::numbers::pi};
}

} // namespace StandIn::D2D
