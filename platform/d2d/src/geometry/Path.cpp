#include "Path.h"

#include <algorithm>
#include <cmath>

namespace StandIn::D2D::Geometry {

Point EndOf(const Curve& curve)
{
    return std::visit([](const auto& c) { return c.to; }, curve);
}

Cubic Raised(Point from, const Quadratic& q)
{
    return {{from.x + 2.0 / 3 * (q.control.x - from.x), from.y + 2.0 / 3 * (q.control.y - from.y)},
            {q.to.x + 2.0 / 3 * (q.control.x - q.to.x), q.to.y + 2.0 / 3 * (q.control.y - q.to.y)},
            q.to};
}

namespace {

// Every number of the figure passes the test.
template <class Test>
bool EveryNumber(const Figure& figure, Test&& test)
{
    const auto fine = [&](Point p) { return test(p.x) && test(p.y); };
    const auto curveFine = [&](const Curve& curve) {
        if (const auto* arc = std::get_if<Arc>(&curve))
            return fine(arc->to) && test(arc->radiusX) && test(arc->radiusY) && test(arc->rotation);
        if (const auto* cubic = std::get_if<Cubic>(&curve))
            return fine(cubic->first) && fine(cubic->second) && fine(cubic->to);
        if (const auto* quadratic = std::get_if<Quadratic>(&curve))
            return fine(quadratic->control) && fine(quadratic->to);
        return fine(EndOf(curve));
    };
    return fine(figure.start) && std::all_of(figure.segments.begin(), figure.segments.end(),
                                             [&](const Segment& s) { return curveFine(s.curve); });
}

// Every number of every figure passes the test.
template <class Test>
bool EveryNumber(const Path& path, Test&& test)
{
    return std::all_of(path.figures.begin(), path.figures.end(),
                       [&](const Figure& figure) { return EveryNumber(figure, test); });
}

} // namespace

bool Finite(const Path& path)
{
    return EveryNumber(path, [](double v) { return std::isfinite(v); });
}

bool Meaningful(const Path& path)
{
    if (std::holds_alternative<Rectangle>(path.shape))
        return EveryNumber(path, [](double v) { return !std::isnan(v); });
    return Finite(path);
}

bool WhollyStroked(const Figure& figure)
{
    const bool closingGap = figure.closed && !figure.closingStroked;
    return !closingGap && std::all_of(figure.segments.begin(), figure.segments.end(),
                                      [](const Segment& s) { return s.stroked; });
}

std::vector<Figure> StrokedPieces(const Figure& figure)
{
    const auto unstroked = [](const Segment& s) { return !s.stroked; };
    if (WhollyStroked(figure))
        return {figure};
    std::vector<Segment> segments = figure.segments;
    std::vector<Point> starts{figure.start};
    for (const Segment& segment : segments)
        starts.push_back(EndOf(segment.curve));
    if (figure.closed)
        segments.push_back({Line{figure.start}, figure.closingStroked});
    // A closed figure is walked from its first gap round to it, so no run is cut at the start.
    const size_t n = segments.size();
    const size_t first = figure.closed ? static_cast<size_t>(std::find_if(segments.begin(), segments.end(), unstroked) -
                                                             segments.begin()) + 1
                                       : 0;
    std::vector<Figure> pieces;
    Figure piece{starts[first % n], {}, figure.filled, false};
    for (size_t step = 0; step < n; ++step) {
        const size_t i = (first + step) % n;
        if (segments[i].stroked) {
            piece.segments.push_back(segments[i]);
            continue;
        }
        if (!piece.segments.empty())
            pieces.push_back(piece);
        piece = {starts[(i + 1) % n], {}, figure.filled, false};
    }
    if (!piece.segments.empty())
        pieces.push_back(std::move(piece));
    return pieces;
}

} // namespace StandIn::D2D::Geometry
