#include "CairoFigures.h"

#include "Simplification.h"


namespace StandIn::D2D::Geometry {

namespace {

void AppendFigure(cairo_t* cr, const Figure& figure)
{
    cairo_move_to(cr, figure.start.x, figure.start.y);
    for (const Segment& segment : figure.segments) {
        const Point to = EndOf(segment.curve);
        if (const auto* cubic = std::get_if<Cubic>(&segment.curve))
            cairo_curve_to(cr, cubic->first.x, cubic->first.y, cubic->second.x, cubic->second.y, to.x, to.y);
        else
            cairo_line_to(cr, to.x, to.y);
    }
}

// Lines and cubics only: arcs become quarter-turn cubics, quadratics are raised.
Path Simple(const Path& path) { return Simplify(path, Simplification::CubicsAndLines, 0); }

} // namespace

void AppendFilled(cairo_t* cr, const Path& path)
{
    for (const Figure& figure : Simple(path).figures) {
        if (!figure.filled)
            continue;
        AppendFigure(cr, figure);
        cairo_close_path(cr);
    }
}

void AppendStroked(cairo_t* cr, const Path& path)
{
    for (const Figure& figure : Simple(path).figures) {
        for (const Figure& piece : StrokedPieces(figure)) {
            AppendFigure(cr, piece);
            if (piece.closed)
                cairo_close_path(cr);
        }
    }
}

} // namespace StandIn::D2D::Geometry
