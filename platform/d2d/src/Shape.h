// A figure the render target strokes or fills, written into a path in user space.
#pragma once

#include "DrawnPath.h"

#include <d2d1.h>

#include <functional>
#include <numbers>

namespace StandIn::D2D {

struct Shape {
    std::function<void(DrawnPath&)> append;
    bool open = false;                          // has ends, where the start and end caps go
    double sharpestJoin = std::numbers::pi;     // smallest angle between adjoining segments; pi for none

    static Shape Line(D2D1_POINT_2F from, D2D1_POINT_2F to);
    // Clockwise from the top left corner, as Direct2D strokes it.
    static Shape Rectangle(const D2D1_RECT_F& rect);
    // Radii beyond half the width or height are cut to it; without radii it is a rectangle.
    static Shape RoundedRectangle(const D2D1_ROUNDED_RECT& rect);
    // Clockwise from the rightmost point.
    static Shape Ellipse(const D2D1_ELLIPSE& ellipse);
};

} // namespace StandIn::D2D
