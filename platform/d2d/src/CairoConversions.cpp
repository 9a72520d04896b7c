#include "CairoConversions.h"

#include <algorithm>
#include <cstddef>

namespace StandIn::D2D {
namespace {

// Each table is in Direct2D's order.
constexpr cairo_extend_t extendModes[] = {CAIRO_EXTEND_PAD, CAIRO_EXTEND_REPEAT, CAIRO_EXTEND_REFLECT};
constexpr cairo_filter_t filters[] = {CAIRO_FILTER_NEAREST, CAIRO_FILTER_BILINEAR};
constexpr cairo_antialias_t antialiasModes[] = {CAIRO_ANTIALIAS_GRAY, CAIRO_ANTIALIAS_NONE};
constexpr cairo_fill_rule_t fillRules[] = {CAIRO_FILL_RULE_EVEN_ODD, CAIRO_FILL_RULE_WINDING};
constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_ROUND};
constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_JOIN_ROUND,
                                       CAIRO_LINE_JOIN_MITER};

// The entry for index, or the first one for an index past the table.
template <class Value, std::size_t Size>
Value Entry(const Value (&table)[Size], std::size_t index) noexcept
{
    return table[index < Size ? index : 0];
}

double Unit(FLOAT value) noexcept { return std::clamp(static_cast<double>(value), 0.0, 1.0); }

} // namespace

CairoColour ToCairo(const D2D1_COLOR_F& colour, double opacity) noexcept
{
    return {Unit(colour.r), Unit(colour.g), Unit(colour.b), Unit(colour.a) * opacity};
}

cairo_matrix_t ToCairo(const D2D1_MATRIX_3X2_F& m) noexcept
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m._11, m._12, m._21, m._22, m._31, m._32);
    return matrix;
}

cairo_extend_t ToCairo(D2D1_EXTEND_MODE mode) noexcept { return Entry(extendModes, mode); }

cairo_filter_t ToCairo(D2D1_BITMAP_INTERPOLATION_MODE mode) noexcept
{
    return filters[std::min<std::size_t>(mode, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR)];
}

cairo_antialias_t ToCairo(D2D1_ANTIALIAS_MODE mode) noexcept
{
    return antialiasModes[mode == D2D1_ANTIALIAS_MODE_ALIASED ? 1 : 0];
}

cairo_fill_rule_t ToCairo(D2D1_FILL_MODE mode) noexcept { return fillRules[mode == D2D1_FILL_MODE_WINDING ? 1 : 0]; }

cairo_line_cap_t ToCairo(D2D1_CAP_STYLE cap) noexcept { return Entry(caps, cap); }

cairo_line_join_t ToCairo(D2D1_LINE_JOIN join) noexcept { return Entry(joins, join); }

HRESULT FromCairo(cairo_status_t status) noexcept
{
    if (status == CAIRO_STATUS_SUCCESS)
        return S_OK;
    return status == CAIRO_STATUS_NO_MEMORY ? E_OUTOFMEMORY : D2DERR_INTERNAL_ERROR;
}

} // namespace StandIn::D2D
