#include "DashPattern.h"

#include "MeasuredPolyline.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Stroke {

namespace {

constexpr double MostDashes = 1 << 20; // periods laid out along one figure at the most

// An odd pattern repeats with dashes and gaps swapped, so it is written out twice.
std::vector<double> EvenPattern(const std::vector<double>& dashes)
{
    std::vector<double> lengths;
    const size_t repeats = dashes.size() % 2 == 0 ? 1 : 2;
    for (size_t r = 0; r < repeats; ++r) {
        for (double length : dashes)
            lengths.push_back(std::isfinite(length) ? std::max(length, 0.0) : 0.0);
    }
    return lengths;
}

// Two dashes that meet where a figure closes are one, joined there: `last` takes in `next`.
void JoinRuns(Run& last, const Run& next)
{
    last.points.insert(last.points.end(), next.points.begin() + 1, next.points.end());
    last.endCap = next.endCap;
}

} // namespace

DashPattern::DashPattern(const Style& style)
    : m_lengths(EvenPattern(style.dashes)), m_startCap(style.startCap), m_endCap(style.endCap), m_dashCap(style.dashCap)
{
    for (double length : m_lengths)
        m_period += length;
    if (m_period > 0 && std::isfinite(m_period)) {
        m_phase = std::fmod(std::isfinite(style.dashOffset) ? style.dashOffset : 0.0, m_period);
        if (m_phase < 0)
            m_phase += m_period;
    } else {
        m_period = 0;
    }
}

bool DashPattern::Unresolvable(double length, double tolerance) const
{
    return !Solid() && (m_period < tolerance || length / m_period > MostDashes);
}

double DashPattern::OnFraction() const
{
    double on = 0;
    for (size_t i = 0; i < m_lengths.size(); i += 2)
        on += m_lengths[i];
    return on / m_period;
}

bool DashPattern::OnAtStart() const
{
    double position = -m_phase;
    for (size_t i = 0;; i = (i + 1) % m_lengths.size()) {
        const double end = position + m_lengths[i];
        const bool dotAtStart = i % 2 == 0 && m_lengths[i] == 0 && position == 0;
        if (end > 0 || dotAtStart)
            return i % 2 == 0;
        position = end;
    }
}

DashPattern::Laid DashPattern::Lay(const MeasuredPolyline& line, double start, Cap first, Cap last) const
{
    const double length = line.Length();
    Laid laid;
    double position = -std::fmod(m_phase + start, m_period);
    for (size_t i = 0; position <= length; i = (i + 1) % m_lengths.size()) {
        const double end = position + m_lengths[i];
        const double from = std::max(position, 0.0);
        const double to = std::min(end, length);
        const bool dot = m_lengths[i] == 0 && position >= 0;
        if (i % 2 == 0 && (to > from || dot)) {
            if (laid.runs.empty())
                laid.onAtStart = from <= 0 && !dot;
            laid.onAtEnd = to >= length && !dot;
            const Cap startCap = from <= 0 ? first : m_dashCap;
            const Cap endCap = to >= length ? last : m_dashCap;
            laid.runs.push_back({dot ? std::vector<Point>{line.At(from)} : line.Between(from, to), false, startCap,
                                 endCap, line.DirectionAt(from)});
        }
        position = end;
    }
    return laid;
}

void DashPattern::JoinAcross(Laid& from, Laid& into)
{
    if (!from.onAtEnd || !into.onAtStart)
        return;
    JoinRuns(from.runs.back(), into.runs.front());
    into.runs.erase(into.runs.begin());
    from.onAtEnd = into.onAtStart = false;
}

std::vector<Run> DashPattern::Split(const std::vector<Point>& points, bool closed) const
{
    const MeasuredPolyline line(points, closed);
    Laid laid = Lay(line, 0, closed ? m_dashCap : m_startCap, closed ? m_dashCap : m_endCap);
    if (!closed || !laid.onAtStart || !laid.onAtEnd)
        return std::move(laid.runs);
    if (laid.runs.size() == 1)
        return {{points, true, m_dashCap, m_dashCap, line.DirectionAt(0)}};
    JoinAcross(laid, laid);
    return std::move(laid.runs);
}

} // namespace StandIn::D2D::Stroke
