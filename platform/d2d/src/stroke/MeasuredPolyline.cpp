#include "MeasuredPolyline.h"

#include "../Plane.h"

#include <algorithm>

namespace StandIn::D2D::Stroke {

MeasuredPolyline::MeasuredPolyline(std::vector<Point> points, bool closed) : m_points(std::move(points))
{
    if (closed)
        m_points.push_back(m_points.front());
    m_distances.reserve(m_points.size());
    m_distances.push_back(0);
    for (size_t i = 1; i < m_points.size(); ++i)
        m_distances.push_back(m_distances.back() + D2D::Length(m_points[i] - m_points[i - 1]));
}

size_t MeasuredPolyline::SegmentAt(double distance) const
{
    const auto after = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const auto index = static_cast<size_t>(std::max<std::ptrdiff_t>(after - m_distances.begin(), 1) - 1);
    return std::min(index, m_points.size() - 2);
}

Point MeasuredPolyline::At(double distance) const
{
    const size_t i = SegmentAt(distance);
    const double span = m_distances[i + 1] - m_distances[i];
    const double t = std::clamp((distance - m_distances[i]) / span, 0.0, 1.0);
    return m_points[i] + (m_points[i + 1] - m_points[i]) * t;
}

Point MeasuredPolyline::DirectionAt(double distance) const
{
    const size_t i = SegmentAt(distance);
    return Unit(m_points[i + 1] - m_points[i]);
}

std::vector<Point> MeasuredPolyline::Between(double from, double to) const
{
    std::vector<Point> points{At(from)};
    for (size_t i = SegmentAt(from) + 1; i < m_points.size() && m_distances[i] < to; ++i) {
        if (m_distances[i] > from)
            points.push_back(m_points[i]);
    }
    points.push_back(At(to));
    return points;
}

} // namespace StandIn::D2D::Stroke
