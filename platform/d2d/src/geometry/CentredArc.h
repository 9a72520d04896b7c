// An elliptical arc in centre form, made from Direct2D's endpoint form.
#pragma once

#include "Path.h"

#include <vector>

namespace StandIn::D2D::Geometry {

class CentredArc {
public:
    // Radii too small for the chord are scaled up until the ellipse just reaches; see IsLine and IsEmpty.
    CentredArc(Point from, const Arc& arc);

    // A zero radius makes the arc a straight line to its end.
    bool IsLine() const { return m_line; }
    // An arc that ends where it starts draws nothing.
    bool IsEmpty() const { return m_empty; }

    Point At(double angle) const;
    // The derivative with respect to the angle.
    Point TangentAt(double angle) const;
    Point Centre() const { return m_centre; }
    double StartAngle() const { return m_start; }
    double Sweep() const { return m_sweep; }
    double RadiusX() const { return m_rx; }
    double RadiusY() const { return m_ry; }

    // The points after the start within `tolerance` of the arc, its end last.
    std::vector<Point> Flattened(double tolerance) const;
    // Cubic Beziers of at most a quarter turn each; none for a line.
    std::vector<Cubic> Cubics() const;
    // The angles within the sweep where the arc reaches its extreme x or y.
    std::vector<double> Extremes() const;

private:
    Point m_to;
    Point m_centre{0, 0};
    double m_rx = 0, m_ry = 0, m_cos = 1, m_sin = 0;
    double m_start = 0, m_sweep = 0;
    bool m_line = false, m_empty = false;
};

} // namespace StandIn::D2D::Geometry
