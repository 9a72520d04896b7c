#include "CentredArc.h"

#include "../Plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn::D2D::Geometry {

namespace {


constexpr double Pi = std::numbers::pi;
constexpr double MaximumSteps = 4096; // per full turn, whatever the tolerance
constexpr double LineRatio = 1e150;   // radii this many half chords long make the arc a straight line

double AngleBetween(Point u, Point v) { return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y); }

} // namespace

CentredArc::CentredArc(Point from, const Arc& arc) : m_to(arc.to)
{
    if (from.x == arc.to.x && from.y == arc.to.y) {
        m_empty = true;
        return;
    }
    m_rx = std::abs(arc.radiusX);
    m_ry = std::abs(arc.radiusY);
    if (!(m_rx > 0) || !(m_ry > 0) || !std::isfinite(m_rx) || !std::isfinite(m_ry)) {
        m_line = true;
        return;
    }
    const double phi = (std::isfinite(arc.rotation) ? arc.rotation : 0.0) * Pi / 180;
    m_cos = std::cos(phi);
    m_sin = std::sin(phi);
    // The half chord in the ellipse's own axes, measured in half chords so that nothing squared overflows.
    const Point half = (from - arc.to) * 0.5;
    const Point turned{m_cos * half.x + m_sin * half.y, -m_sin * half.x + m_cos * half.y};
    const double unit = std::max(std::abs(turned.x), std::abs(turned.y));
    const Point p = turned * (1 / unit);
    double rx = m_rx / unit, ry = m_ry / unit;
    if (!(rx < LineRatio && ry < LineRatio) || !std::isfinite(unit)) {
        m_line = true;
        return;
    }
    const double reach = (p.x * p.x) / (rx * rx) + (p.y * p.y) / (ry * ry);
    if (reach > 1) {
        rx *= std::sqrt(reach);
        ry *= std::sqrt(reach);
    }
    // Radii that just reach put the centre on the chord's middle.
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double across = rx2 * p.y * p.y + ry2 * p.x * p.x;
    const double lift = reach >= 1 ? 0.0 : std::sqrt(std::max(0.0, (rx2 * ry2 - across) / across));
    const double k = lift * (arc.large == arc.clockwise ? -1 : 1);
    const Point c{k * rx * p.y / ry, -k * ry * p.x / rx};
    const Point u{(p.x - c.x) / rx, (p.y - c.y) / ry};
    const Point v{(-p.x - c.x) / rx, (-p.y - c.y) / ry};
    m_rx = rx * unit;
    m_ry = ry * unit;
    const Point middle = (from + arc.to) * 0.5;
    m_centre = {(m_cos * c.x - m_sin * c.y) * unit + middle.x, (m_sin * c.x + m_cos * c.y) * unit + middle.y};
    m_start = std::atan2(u.y, u.x);
    m_sweep = AngleBetween(u, v);
    if (arc.clockwise && m_sweep < 0)
        m_sweep += 2 * Pi;
    else if (!arc.clockwise && m_sweep > 0)
        m_sweep -= 2 * Pi;
    m_line = !std::isfinite(m_sweep) || !std::isfinite(m_centre.x) || !std::isfinite(m_centre.y);
}

Point CentredArc::At(double angle) const
{
    const double x = m_rx * std::cos(angle), y = m_ry * std::sin(angle);
    return {m_centre.x + m_cos * x - m_sin * y, m_centre.y + m_sin * x + m_cos * y};
}

Point CentredArc::TangentAt(double angle) const
{
    const double x = -m_rx * std::sin(angle), y = m_ry * std::cos(angle);
    return {m_cos * x - m_sin * y, m_sin * x + m_cos * y};
}

std::vector<Point> CentredArc::Flattened(double tolerance) const
{
    if (m_empty)
        return {};
    if (m_line)
        return {m_to};
    // Inner points sit a little outside the ellipse, at the radius that gives each chord's wedge the area
    // of its sector: the polygon keeps the curve's area and strays at most r * step^2 / 12 from it.
    const double radius = std::max(m_rx, m_ry);
    const double step = std::clamp(std::sqrt(12 * tolerance / radius), 2 * Pi / MaximumSteps, Pi / 2);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(m_sweep) / step)));
    const double span = std::abs(m_sweep) / steps;
    const double outward = std::sqrt(span / std::sin(span));
    std::vector<Point> points;
    points.reserve(static_cast<size_t>(steps));
    for (int i = 1; i < steps; ++i) {
        const double angle = m_start + m_sweep * i / steps;
        const double x = m_rx * outward * std::cos(angle), y = m_ry * outward * std::sin(angle);
        points.push_back({m_centre.x + m_cos * x - m_sin * y, m_centre.y + m_sin * x + m_cos * y});
    }
    points.push_back(m_to);
    return points;
}

std::vector<Cubic> CentredArc::Cubics() const
{
    if (m_empty || m_line)
        return {};
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(m_sweep) / (Pi / 2) - 1e-9)));
    const double span = m_sweep / pieces;
    // The control arm that makes a cubic meet the circle's midpoint.
    const double arm = 4.0 / 3.0 * std::tan(span / 4);
    std::vector<Cubic> cubics;
    for (int i = 0; i < pieces; ++i) {
        const double a0 = m_start + span * i, a1 = a0 + span;
        const Point end = i == pieces - 1 ? m_to : At(a1);
        cubics.push_back({At(a0) + TangentAt(a0) * arm, At(a1) - TangentAt(a1) * arm, end});
    }
    return cubics;
}

std::vector<double> CentredArc::Extremes() const
{
    std::vector<double> angles;
    if (m_empty || m_line)
        return angles;
    // x'(t) = 0 and y'(t) = 0, each twice a turn.
    const double xAngle = std::atan2(-m_ry * m_sin, m_rx * m_cos);
    const double yAngle = std::atan2(m_ry * m_cos, m_rx * m_sin);
    const double low = std::min(m_start, m_start + m_sweep), high = std::max(m_start, m_start + m_sweep);
    for (double base : {xAngle, yAngle}) {
        for (double angle = base + std::floor((low - base) / Pi) * Pi; angle <= high; angle += Pi) {
            if (angle >= low)
                angles.push_back(angle);
        }
    }
    return angles;
}

} // namespace StandIn::D2D::Geometry
