#include "Stroker.h"

#include "Cairo.h"
#include "stroke/StrokeOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace StandIn::D2D {
namespace {

namespace Engine = StandIn::D2D::Stroke;

// Cairo's cap for each Direct2D cap but the triangle, in Direct2D's order.
constexpr cairo_line_cap_t cairoCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_ROUND};

// Cairo's join for each Direct2D join, in Direct2D's order (Cairo's miter falls back to a bevel).
constexpr cairo_line_join_t cairoJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_JOIN_ROUND,
                                            CAIRO_LINE_JOIN_MITER};

// The outline's curves and round parts are flattened within this many device pixels, finer than
// Cairo's default of 0.1, as the polygons are filled where Cairo would draw exact arcs.
constexpr double DeviceTolerance = 0.02;

double MiterLimit(const D2D1_STROKE_STYLE_PROPERTIES& style)
{
    return std::isnan(style.miterLimit) ? 1.0 : std::max(1.0, static_cast<double>(style.miterLimit));
}

bool Dashed(const StrokeRequest& request)
{
    return std::accumulate(request.pattern.begin(), request.pattern.end(), 0.0) > 0.0;
}

// The dash pattern in user units (the request's is in stroke widths); empty when undashed.
std::vector<double> ScaledDashes(const StrokeRequest& request)
{
    std::vector<double> dashes;
    if (Dashed(request)) {
        dashes.reserve(request.pattern.size());
        for (double dash : request.pattern)
            dashes.push_back(dash * request.width);
    }
    return dashes;
}

// A miter at the sharpest join reaches beyond the limit.
bool MiterBeyondLimit(const Shape& shape, double limit)
{
    const double sine = std::sin(shape.sharpestJoin / 2);
    return sine <= 0.0 || 1.0 / sine > limit;
}

// The caps that show: start and end on an open figure's ends, the dash cap on dash ends. Kept in
// place, as every stroke asks for them.
class ShownCaps {
public:
    ShownCaps(const Shape& shape, const StrokeRequest& request)
    {
        if (shape.open) {
            m_caps[m_count++] = request.style.startCap;
            m_caps[m_count++] = request.style.endCap;
        }
        if (Dashed(request))
            m_caps[m_count++] = request.style.dashCap;
    }

    const D2D1_CAP_STYLE* begin() const noexcept { return m_caps.data(); }
    const D2D1_CAP_STYLE* end() const noexcept { return m_caps.data() + m_count; }
    bool empty() const noexcept { return m_count == 0; }
    D2D1_CAP_STYLE front() const noexcept { return m_caps.front(); }

private:
    std::array<D2D1_CAP_STYLE, 3> m_caps{};
    std::size_t m_count = 0;
};

void StrokeWithCairo(cairo_t* cr, const Shape& shape, const StrokeRequest& request)
{
    const D2D1_STROKE_STYLE_PROPERTIES& style = request.style;
    const ShownCaps caps(shape, request);
    cairo_new_path(cr);
    shape.append(cr);
    cairo_set_line_width(cr, request.width);
    cairo_set_line_cap(cr, cairoCaps[caps.empty() ? D2D1_CAP_STYLE_FLAT : caps.front()]);
    cairo_set_line_join(cr, cairoJoins[style.lineJoin]);
    cairo_set_miter_limit(cr, MiterLimit(style));
    if (const std::vector<double> dashes = ScaledDashes(request); !dashes.empty()) {
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), style.dashOffset * request.width);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

// The shape's figures flattened in user space. A figure is begun by a move and holds the points of
// its lines; the move Cairo adds after a closing is no figure.
std::vector<Engine::Figure> FlatFigures(cairo_t* cr, const Shape& shape)
{
    cairo_new_path(cr);
    shape.append(cr);
    cairo_set_tolerance(cr, DeviceTolerance);
    const CairoPath path(cairo_copy_path_flat(cr));
    cairo_new_path(cr);
    std::vector<Engine::Figure> figures;
    bool lined = false;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& item = path->data[i];
        switch (item.header.type) {
        case CAIRO_PATH_MOVE_TO:
            if (!figures.empty() && !lined)
                figures.pop_back();
            figures.push_back({{{path->data[i + 1].point.x, path->data[i + 1].point.y}}, false});
            lined = false;
            break;
        case CAIRO_PATH_LINE_TO:
            figures.back().points.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
            lined = true;
            break;
        case CAIRO_PATH_CLOSE_PATH:
            figures.back().closed = true;
            lined = true;
            break;
        case CAIRO_PATH_CURVE_TO:
            break;
        }
    }
    if (!figures.empty() && !lined)
        figures.pop_back();
    return figures;
}

// Device pixels per user unit, roughly: the square root of the transform's area scale.
double UserTolerance(cairo_t* cr)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    return scale > 0.0 ? DeviceTolerance / scale : DeviceTolerance;
}

void StrokeWithEngine(cairo_t* cr, const Shape& shape, const StrokeRequest& request)
{
    const auto outline =
        Engine::Outline(FlatFigures(cr, shape), request.width, EngineStyle(request), UserTolerance(cr));
    for (const auto& polygon : outline) {
        if (polygon.empty())
            continue;
        cairo_move_to(cr, polygon.front().x, polygon.front().y);
        for (const auto& point : polygon)
            cairo_line_to(cr, point.x, point.y);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

} // namespace

Stroke::Style EngineStyle(const StrokeRequest& request)
{
    const D2D1_STROKE_STYLE_PROPERTIES& style = request.style;
    return {static_cast<Stroke::Cap>(style.startCap),
            static_cast<Stroke::Cap>(style.endCap),
            static_cast<Stroke::Cap>(style.dashCap),
            static_cast<Stroke::Join>(style.lineJoin),
            MiterLimit(style),
            ScaledDashes(request),
            style.dashOffset * request.width};
}

bool CairoStrokes(const Shape& shape, const StrokeRequest& request)
{
    const D2D1_STROKE_STYLE_PROPERTIES& style = request.style;
    const ShownCaps caps(shape, request);
    const bool capsMatch = std::all_of(caps.begin(), caps.end(), [&](D2D1_CAP_STYLE cap) {
        return cap == caps.front() && cap != D2D1_CAP_STYLE_TRIANGLE;
    });
    const bool miterClipped =
        style.lineJoin == D2D1_LINE_JOIN_MITER && MiterBeyondLimit(shape, MiterLimit(style));
    return capsMatch && !miterClipped;
}

void StrokeShape(cairo_t* cr, const Shape& shape, const StrokeRequest& request)
{
    if (!(request.width > 0.0) || !std::isfinite(request.width))
        return;
    if (CairoStrokes(shape, request))
        StrokeWithCairo(cr, shape, request);
    else
        StrokeWithEngine(cr, shape, request);
}

} // namespace StandIn::D2D
