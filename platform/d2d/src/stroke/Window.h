// The part of the device plane that can show, and segments clipped to it with their cut points
// computed in extended precision, so that a segment from far outside still meets the window where it
// should.
#pragma once

#include "StrokeOutline.h"

namespace StandIn::D2D::Stroke {

// x' = xx x + xy y + x0, y' = yx x + yy y + y0 (the layout of Cairo's matrices).
struct Affine {
    double xx, yx, xy, yy, x0, y0;

    Point operator()(Point p) const noexcept { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
};

struct Rect {
    double left, top, right, bottom;

    bool Contains(Point p) const noexcept { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // Whether the box of the points lies wholly inside, or wholly beside the rectangle.
    bool ContainsAll(const Point* points, int count) const noexcept;
    bool MissesAll(const Point* points, int count) const noexcept;
};

// A device rectangle with the maps between the figures' plane (user space) and the device.
struct Window {
    Affine toDevice;
    Affine toUser;
    Rect area;
};

// The sides of a rectangle, each the half plane inside it.
enum class Side { Left, Right, Top, Bottom };
inline constexpr Side Sides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

bool Inside(Point p, const Rect& area, Side side) noexcept;
// Where the segment from a to b, whose ends lie on either side of the side's line, crosses it.
Point Crossing(Point a, Point b, const Rect& area, Side side) noexcept;

// Clips the device segment from a to b to the rectangle, moving the ends outside onto its sides;
// false when no part of it lies inside.
bool ClipSegment(Point& a, Point& b, const Rect& area) noexcept;

} // namespace StandIn::D2D::Stroke
