#include "CairoFigures.h"

#include "Simplification.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace StandIn::D2D::Geometry {

namespace {

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct FiniteCurve {
    bool operator()(const Line& line) const { return Finite(line.to); }
    bool operator()(const Quadratic& q) const { return Finite(q.control) && Finite(q.to); }
    bool operator()(const Cubic& c) const { return Finite(c.first) && Finite(c.second) && Finite(c.to); }
    bool operator()(const Arc& arc) const
    {
        return Finite(arc.to) && std::isfinite(arc.radiusX) && std::isfinite(arc.radiusY) &&
               std::isfinite(arc.rotation);
    }
};

// Every value the figures were given is finite (an arc's radii and rotation among them).
bool Finite(const Path& path)
{
    return std::all_of(path.figures.begin(), path.figures.end(), [](const Figure& figure) {
        return Finite(figure.start) && std::all_of(figure.segments.begin(), figure.segments.end(),
                                                   [](const Segment& s) { return std::visit(FiniteCurve{}, s.curve); });
    });
}

void AppendFigure(DrawnPath& drawn, const Figure& figure)
{
    drawn.MoveTo(figure.start.x, figure.start.y);
    for (const Segment& segment : figure.segments) {
        const Point to = EndOf(segment.curve);
        if (const auto* cubic = std::get_if<Cubic>(&segment.curve))
            drawn.CurveTo(cubic->first.x, cubic->first.y, cubic->second.x, cubic->second.y, to.x, to.y);
        else
            drawn.LineTo(to.x, to.y);
    }
}

// Lines and cubics only: arcs become quarter-turn cubics, quadratics are raised.
Path Simple(const Path& path) { return Simplify(path, Simplification::CubicsAndLines, 0); }

// False, with the drawn path marked, when the figures hold a value that is not finite.
bool Drawable(DrawnPath& drawn, const Path& path)
{
    if (Finite(path))
        return true;
    drawn.MarkNotFinite();
    return false;
}

} // namespace

void AppendFilled(DrawnPath& drawn, const Path& path)
{
    if (!Drawable(drawn, path))
        return;
    for (const Figure& figure : Simple(path).figures) {
        if (!figure.filled)
            continue;
        AppendFigure(drawn, figure);
        drawn.Close();
    }
}

void AppendStroked(DrawnPath& drawn, const Path& path)
{
    if (!Drawable(drawn, path))
        return;
    for (const Figure& figure : Simple(path).figures) {
        for (const Figure& piece : StrokedPieces(figure)) {
            AppendFigure(drawn, piece);
            if (piece.closed)
                drawn.Close();
        }
    }
}

} // namespace StandIn::D2D::Geometry
