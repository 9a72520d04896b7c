#include "CairoFigures.h"

#include "Simplification.h"

namespace StandIn::D2D::Geometry {

namespace {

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
