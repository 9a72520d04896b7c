// Where Direct2D's values meet Cairo's: each Direct2D value as Cairo takes it, and Cairo's failures as
// Direct2D reports them.
#pragma once

#include <cairo.h>
#include <d2d1.h>

namespace StandIn::D2D {

// A colour's channels clamped to [0, 1], its alpha times an opacity.
struct CairoColour {
    double red, green, blue, alpha;
};
CairoColour ToCairo(const D2D1_COLOR_F& colour, double opacity) noexcept;

cairo_matrix_t ToCairo(const D2D1_MATRIX_3X2_F& transform) noexcept;
// Modes past mirror clamp.
cairo_extend_t ToCairo(D2D1_EXTEND_MODE mode) noexcept;
// Modes past linear interpolate linearly.
cairo_filter_t ToCairo(D2D1_BITMAP_INTERPOLATION_MODE mode) noexcept;
cairo_antialias_t ToCairo(D2D1_ANTIALIAS_MODE mode) noexcept;
cairo_fill_rule_t ToCairo(D2D1_FILL_MODE mode) noexcept;
// Cairo has no triangle cap: the stroke engine draws those, and a triangle here is flat.
cairo_line_cap_t ToCairo(D2D1_CAP_STYLE cap) noexcept;
// Cairo's miter falls back to a bevel, as Direct2D's miter-or-bevel does.
cairo_line_join_t ToCairo(D2D1_LINE_JOIN join) noexcept;

// The failure a Cairo context reached: E_OUTOFMEMORY for memory, else D2DERR_INTERNAL_ERROR.
HRESULT FromCairo(cairo_status_t status) noexcept;

} // namespace StandIn::D2D
