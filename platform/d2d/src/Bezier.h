// Cubic Bezier pieces, halved on the way to flat ones.
#pragma once

#include "Plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace StandIn::D2D {

struct Bezier {
    Point p0, p1, p2, p3;
};

// The most halvings of a curve on its way to pieces flat enough.
inline constexpr int MostHalvings = 64;

// De Casteljau's halves, at the middle parameter.
inline std::pair<Bezier, Bezier> Halves(const Bezier& c)
{
    const Point a = (c.p0 + c.p1) * 0.5, b = (c.p1 + c.p2) * 0.5, d = (c.p2 + c.p3) * 0.5;
    const Point ab = (a + b) * 0.5, bd = (b + d) * 0.5;
    const Point middle = (ab + bd) * 0.5;
    return {{c.p0, a, ab, middle}, {middle, bd, d, c.p3}};
}

// How far the control points stray from the chord (from the start when the chord is a point): the
// curve lies within that of it.
inline double Straying(const Bezier& c)
{
    const Point chord = c.p3 - c.p0;
    const double length = Length(chord);
    const auto away = [&](Point p) {
        return length > 0 ? std::abs(Cross(chord, p - c.p0)) / length : Length(p - c.p0);
    };
    return std::max(away(c.p1), away(c.p2));
}

} // namespace StandIn::D2D
