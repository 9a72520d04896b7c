#include "LineDrawing.h"

#include "FormatState.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace StandIn::DWrite {

namespace {

// Whether a font drawn under the matrix takes FreeType past the sizes it renders. Cairo asks for a
// size from the font's matrix under the transform: the length of its x axis, and the area over it.
bool PastRenderedSize(PangoFont* font, const cairo_matrix_t& transform)
{
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (scaled == nullptr)
        return false;
    cairo_matrix_t size;
    cairo_scaled_font_get_font_matrix(scaled, &size);
    cairo_matrix_multiply(&size, &size, &transform);
    const double x = std::hypot(size.xx, size.yx);
    const double area = std::fabs(size.xx * size.yy - size.xy * size.yx);
    return x > maximumFontSize || area > maximumFontSize * x;
}

bool AnyPastRenderedSize(PangoLayoutLine* line, const cairo_matrix_t& transform)
{
    for (GSList* r = line->runs; r != nullptr; r = r->next)
        if (PastRenderedSize(static_cast<PangoGlyphItem*>(r->data)->item->analysis.font, transform))
            return true;
    return false;
}

// The outlines taken where the fonts render, in the line's own space, then filled under the
// transform: cairo never asks FreeType for a size it refuses (a failed font of cairo's is lost).
void FillUntransformed(cairo_t* cr, PangoLayoutLine* line, const cairo_matrix_t& transform)
{
    double x = 0;
    double y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_identity_matrix(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_line_path(cr, line);
    cairo_path_t* outlines = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_matrix(cr, &transform);
    cairo_append_path(cr, outlines);
    cairo_path_destroy(outlines);
    cairo_fill(cr);
}

} // namespace

void DrawLine(cairo_t* cr, PangoLayoutLine* line, bool antialiased)
{
    cairo_matrix_t transform;
    cairo_get_matrix(cr, &transform);
    if (AnyPastRenderedSize(line, transform)) {
        FillUntransformed(cr, line, transform);
    } else if (antialiased) {
        pango_cairo_show_layout_line(cr, line);
    } else {
        pango_cairo_layout_line_path(cr, line);
        cairo_fill(cr);
    }
}

} // namespace StandIn::DWrite
