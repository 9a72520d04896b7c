#include "CairoFigures.h"

#include "Simplification.h"

#include <algorithm>

namespace StandIn::D2D::Geometry {

namespace {

// An unstroked segment, where gaps count, moves on without a mark.
void AppendSegment(cairo_t* cr, const Segment& segment, bool gap)
{
    const Point to = EndOf(segment.curve);
    const auto* cubic = std::get_if<Cubic>(&segment.curve);
    if (gap)
        cairo_move_to(cr, to.x, to.y);
    else if (cubic != nullptr)
        cairo_curve_to(cr, cubic->first.x, cubic->first.y, cubic->second.x, cubic->second.y, to.x, to.y);
    else
        cairo_line_to(cr, to.x, to.y);
}

void AppendFigure(cairo_t* cr, const Figure& figure, bool gaps)
{
    cairo_move_to(cr, figure.start.x, figure.start.y);
    for (const Segment& segment : figure.segments)
        AppendSegment(cr, segment, gaps && !segment.stroked);
}

bool AllStroked(const Figure& figure)
{
    return std::all_of(figure.segments.begin(), figure.segments.end(), [](const Segment& s) { return s.stroked; });
}

// Lines and cubics only: arcs become quarter-turn cubics, quadratics are raised.
Path Simple(const Path& path) { return Simplify(path, Simplification::CubicsAndLines, 0); }

} // namespace

void AppendFilled(cairo_t* cr, const Path& path)
{
    for (const Figure& figure : Simple(path).figures) {
        if (!figure.filled)
            continue;
        AppendFigure(cr, figure, false);
        cairo_close_path(cr);
    }
}

void AppendStroked(cairo_t* cr, const Path& path)
{
    for (const Figure& figure : Simple(path).figures) {
        AppendFigure(cr, figure, true);
        if (!figure.closed)
            continue;
        // A closed figure with gaps still strokes its closing line, as an open piece.
        if (AllStroked(figure))
            cairo_close_path(cr);
        else
            cairo_line_to(cr, figure.start.x, figure.start.y);
    }
}

} // namespace StandIn::D2D::Geometry
