#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

namespace {

Segment LineTo(double x, double y) { return {Line{{x, y}}}; }
Segment QuarterTo(double x, double y, double radiusX, double radiusY) { return {Arc{{x, y}, radiusX, radiusY, 0, true, false}}; }

} // namespace

Path RectanglePath(const Rectangle& r)
{
    Figure figure{{r.left, r.top}, {LineTo(r.right, r.top), LineTo(r.right, r.bottom), LineTo(r.left, r.bottom)}, true, true};
    const Rectangle normal{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                           std::max(r.top, r.bottom)};
    return {{std::move(figure)}, FillMode::Alternate, normal};
}

Path RoundedRectanglePath(const Rectangle& r, double radiusX, double radiusY)
{
    // Radii are clamped to half the rectangle, so the corners never overlap.
    const double rx = std::clamp(std::abs(radiusX), 0.0, std::abs(r.right - r.left) / 2);
    const double ry = std::clamp(std::abs(radiusY), 0.0, std::abs(r.bottom - r.top) / 2);
    if (rx == 0 || ry == 0)
        return RectanglePath(r);
    Figure figure{{r.left + rx, r.top},
                  {LineTo(r.right - rx, r.top), QuarterTo(r.right, r.top + ry, rx, ry), LineTo(r.right, r.bottom - ry),
                   QuarterTo(r.right - rx, r.bottom, rx, ry), LineTo(r.left + rx, r.bottom),
                   QuarterTo(r.left, r.bottom - ry, rx, ry), LineTo(r.left, r.top + ry),
                   QuarterTo(r.left + rx, r.top, rx, ry)},
                  true,
                  true};
    return {{std::move(figure)}, FillMode::Alternate, {}};
}

Path EllipsePath(const Ellipse& e)
{
    const double rx = std::abs(e.radiusX), ry = std::abs(e.radiusY);
    const Point c = e.centre;
    Figure figure{{c.x - rx, c.y},
                  {QuarterTo(c.x, c.y - ry, rx, ry), QuarterTo(c.x + rx, c.y, rx, ry), QuarterTo(c.x, c.y + ry, rx, ry),
                   QuarterTo(c.x - rx, c.y, rx, ry)},
                  true,
                  true};
    return {{std::move(figure)}, FillMode::Alternate, Ellipse{c, rx, ry}};
}

Path GroupPath(FillMode fill, const std::vector<Path>& members)
{
    Path group{{}, fill, {}};
    for (const Path& member : members)
        group.figures.insert(group.figures.end(), member.figures.begin(), member.figures.end());
    return group;
}

} // namespace StandIn::D2D::Geometry
