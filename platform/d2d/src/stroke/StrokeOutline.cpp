#include "StrokeOutline.h"

#include "DashPattern.h"
#include "MeasuredPolyline.h"
#include "Pieces.h"
#include "Run.h"
#include "../Plane.h"
#include "VisibleStretches.h"

#include <cmath>

namespace StandIn::D2D::Stroke {

namespace {

constexpr double Coincident = 1e-9; // points nearer than this are one point
constexpr Point Horizontal{1, 0};   // orients a figure of zero length

bool Same(Point a, Point b) { return std::abs(a.x - b.x) <= Coincident && std::abs(a.y - b.y) <= Coincident; }

// The finite points of a figure with repeats dropped (a closed figure's closing repeat too).
std::vector<Point> Distinct(const std::vector<Point>& points, bool closed)
{
    std::vector<Point> distinct;
    for (Point point : points) {
        if (IsFinite(point) && (distinct.empty() || !Same(distinct.back(), point)))
            distinct.push_back(point);
    }
    while (closed && distinct.size() > 1 && Same(distinct.back(), distinct.front()))
        distinct.pop_back();
    return distinct;
}

Point Direction(Point from, Point to) { return Unit(to - from); }

// Joins at every vertex but the ends of an open run; caps at those ends.
void StrokeLine(Pieces& pieces, const std::vector<Point>& points, const Run& run)
{
    const size_t n = points.size();
    const size_t segments = run.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i)
        pieces.Segment(points[i], points[(i + 1) % n]);
    const size_t first = run.closed ? 0 : 1;
    const size_t last = run.closed ? n : n - 1;
    for (size_t i = first; i < last; ++i) {
        const Point previous = points[(i + n - 1) % n];
        pieces.Joint(points[i], Direction(previous, points[i]), Direction(points[i], points[(i + 1) % n]));
    }
    if (run.closed)
        return;
    pieces.End(points.front(), Direction(points[1], points[0]), run.startCap);
    pieces.End(points.back(), Direction(points[n - 2], points[n - 1]), run.endCap);
}

// A run that comes to one point shows its caps as a dot; a closed one has no caps, so shows nothing.
void StrokeRun(Pieces& pieces, const Run& run)
{
    const std::vector<Point> points = Distinct(run.points, run.closed);
    if (points.size() > 1)
        StrokeLine(pieces, points, run);
    else if (points.size() == 1 && !run.closed)
        pieces.Spot(points.front(), run.along, run.startCap, run.endCap);
}

double LengthOf(const std::vector<Point>& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Length(points[i] - points[i - 1]);
    return length;
}

// The stretches of a closed figure that meet at its start, one coming in from its end and one
// leaving: together they are one stretch through the start.
bool MeetAtStart(const std::vector<Stretch>& stretches, bool closed)
{
    return closed && stretches.size() > 1 && stretches.front().first && stretches.back().last;
}

// The cap of a stretch's end: an open figure's own cap where the figure ends there, `closing` at a
// closed figure's start, none where the window cut it.
Cap EndCap(bool figureEnd, bool closed, Cap own, Cap closing)
{
    return !figureEnd ? Cap::Flat : closed ? closing : own;
}

void StrokeSolidStretches(Pieces& pieces, std::vector<Stretch> stretches, bool closed, const Style& style)
{
    if (MeetAtStart(stretches, closed)) {
        Stretch& last = stretches.back();
        last.points.insert(last.points.end(), stretches.front().points.begin() + 1, stretches.front().points.end());
        last.last = false;
        stretches.erase(stretches.begin());
    }
    for (Stretch& stretch : stretches) {
        const Cap start = EndCap(stretch.first, closed, style.startCap, Cap::Flat);
        const Cap end = EndCap(stretch.last, closed, style.endCap, Cap::Flat);
        StrokeRun(pieces, {std::move(stretch.points), false, start, end, Horizontal});
    }
}

void StrokeDashedStretches(Pieces& pieces, const std::vector<Stretch>& stretches, bool closed, const Style& style,
                           const DashPattern& pattern)
{
    std::vector<DashPattern::Laid> laid(stretches.size());
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        if (stretch.points.size() < 2)
            continue;
        const Cap first = EndCap(stretch.first, closed, style.startCap, style.dashCap);
        const Cap last = EndCap(stretch.last, closed, style.endCap, style.dashCap);
        laid[i] = pattern.Lay(MeasuredPolyline(stretch.points, false), stretch.start, first, last);
    }
    if (MeetAtStart(stretches, closed))
        DashPattern::JoinAcross(laid.back(), laid.front());
    for (const DashPattern::Laid& dashes : laid) {
        for (const Run& run : dashes.runs)
            StrokeRun(pieces, run);
    }
}

// What of a figure the window cut shows, its dashes in the phase they have on the whole figure.
void StrokeStretches(Pieces& pieces, Pieces& fine, std::vector<Stretch> stretches, bool closed, const Style& style,
                     const DashPattern& pattern, double tolerance)
{
    double length = 0;
    for (Stretch& stretch : stretches) {
        stretch.points = Distinct(stretch.points, false);
        length += LengthOf(stretch.points);
    }
    if (pattern.Solid())
        StrokeSolidStretches(pieces, std::move(stretches), closed, style);
    else if (pattern.Unresolvable(length, tolerance))
        StrokeSolidStretches(fine, std::move(stretches), closed, style);
    else
        StrokeDashedStretches(pieces, stretches, closed, style, pattern);
}

void StrokeFigure(Pieces& pieces, Pieces& fine, const FlatFigure& figure, const Style& style, const DashPattern& pattern,
                  double tolerance, const Window* window)
{
    std::vector<Point> points = Distinct(figure.points, figure.closed);
    if (points.empty())
        return;
    if (window != nullptr && points.size() == 1 && !window->area.Contains(window->toDevice(points.front())))
        return;
    if (window != nullptr && points.size() > 1) {
        VisibleFigure visible = VisibleStretches(points, figure.closed, *window);
        if (!visible.whole) {
            StrokeStretches(pieces, fine, std::move(visible.stretches), figure.closed, style, pattern, tolerance);
            return;
        }
    }
    if (points.size() > 1 && !pattern.Solid()) {
        const MeasuredPolyline line(points, figure.closed);
        if (pattern.Unresolvable(line.Length(), tolerance)) {
            StrokeRun(fine, {std::move(points), figure.closed, style.startCap, style.endCap, Horizontal});
            return;
        }
        for (const Run& run : pattern.Split(points, figure.closed))
            StrokeRun(pieces, run);
        return;
    }
    if (points.size() == 1 && !pattern.Solid() && !pattern.OnAtStart())
        return;
    StrokeRun(pieces, {std::move(points), figure.closed, style.startCap, style.endCap, Horizontal});
}

} // namespace

std::vector<Polygon> StrokedArea(const std::vector<FlatFigure>& figures, double width, const Style& style,
                                 double tolerance, const Window* window)
{
    if (!(width > 0) || !std::isfinite(width))
        return {};
    Pieces pieces(width, style.join, style.miterLimit, tolerance);
    const DashPattern pattern(style);
    // Dashes too fine to lay out are drawn solid, as wide as keeps the pattern's coverage.
    Pieces fine(pattern.Solid() ? width : width * pattern.OnFraction(), style.join, style.miterLimit, tolerance);
    for (const FlatFigure& figure : figures)
        StrokeFigure(pieces, fine, figure, style, pattern, tolerance, window);
    std::vector<std::vector<Point>> outline = pieces.Take();
    for (std::vector<Point>& polygon : fine.Take())
        outline.push_back(std::move(polygon));
    return outline;
}

} // namespace StandIn::D2D::Stroke
