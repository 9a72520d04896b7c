// A dash pattern laid along figures.
#pragma once

#include "MeasuredPolyline.h"
#include "Run.h"
#include "StrokeOutline.h"

#include <vector>

namespace StandIn::D2D::Stroke {

class DashPattern {
public:
    explicit DashPattern(const Style& style);

    // A pattern whose period is not positive strokes solid.
    bool Solid() const { return m_period <= 0; }
    // Whether the dashes along `length` are too fine or too many to lay out one by one: a period under
    // the tolerance cannot be seen, and past a million dashes the count alone would exhaust memory.
    bool Unresolvable(double length, double tolerance) const;
    // The part of each period that is dash: the coverage of a stroke too fine to dash.
    double OnFraction() const;
    // The dashes of a figure of at least two distinct points, the pattern starting afresh at its first.
    std::vector<Run> Split(const std::vector<Point>& points, bool closed) const;

    // Dashes along an open polyline, and whether a dash covers each of its ends.
    struct Laid {
        std::vector<Run> runs;
        bool onAtStart = false;
        bool onAtEnd = false;
    };
    // The dashes along a polyline whose first point lies `start` along its figure: a dash that reaches
    // the polyline's first point takes `first` as its cap there, one reaching its last point `last`.
    Laid Lay(const MeasuredPolyline& line, double start, Cap first, Cap last) const;
    // Joins the dash that runs into a figure's start from its end with the one that leaves it, when
    // both cover it (they are one dash across the join): `from` ends there, `into` begins there.
    static void JoinAcross(Laid& from, Laid& into);
    // Whether the pattern is on a dash at the start of a figure.
    bool OnAtStart() const;

private:
    std::vector<double> m_lengths; // dash, gap, dash, gap, ...: an even count
    double m_period = 0;
    double m_phase = 0; // where in the period a figure starts
    Cap m_startCap, m_endCap, m_dashCap;
};

} // namespace StandIn::D2D::Stroke
