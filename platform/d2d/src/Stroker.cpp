#include "Stroker.h"

#include "Bezier.h"
#include "Cairo.h"
#include "CairoConversions.h"
#include "stroke/StrokeOutline.h"
#include "Plane.h"
#include "stroke/Window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace StandIn::D2D {
namespace {

namespace Engine = StandIn::D2D::Stroke;

// The outline's curves and round parts are flattened within this many device pixels, finer than
// Cairo's default of 0.1, as the polygons are filled where Cairo would draw exact arcs.
constexpr double DeviceTolerance = 0.02;
// Curves that cannot show, on a dashed stroke, are cut into chords within this part of their length,
// so that the dashes after them keep their phase.
constexpr double LengthFlatness = 1e-4;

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

void StrokeWithCairo(cairo_t* cr, const DrawnPath& path, const Shape& shape, const StrokeRequest& request)
{
    const D2D1_STROKE_STYLE_PROPERTIES& style = request.style;
    const ShownCaps caps(shape, request);
    cairo_new_path(cr);
    path.AppendTo(cr);
    cairo_set_line_width(cr, request.width);
    cairo_set_line_cap(cr, ToCairo(caps.empty() ? D2D1_CAP_STYLE_FLAT : caps.front()));
    cairo_set_line_join(cr, ToCairo(style.lineJoin));
    cairo_set_miter_limit(cr, MiterLimit(style));
    if (const std::vector<double> dashes = ScaledDashes(request); !dashes.empty()) {
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), style.dashOffset * request.width);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

double PolygonLength(const Bezier& c)
{
    return Length(c.p1 - c.p0) + Length(c.p2 - c.p1) + Length(c.p3 - c.p2);
}

// The path's figures flattened in user space: curves within the device tolerance where the window
// shows them, else by their chords (finely enough to keep their length when dashes must keep their
// phase). A figure is begun by a move and holds the points of its lines; a move with nothing after it
// is no figure.
class Flattener {
public:
    Flattener(const Engine::Window& window, bool keepLength) : m_window(window), m_keepLength(keepLength) {}

    std::vector<Engine::FlatFigure> operator()(const DrawnPath& path)
    {
        path.Walk(*this);
        DropBare();
        return std::move(m_figures);
    }

    void Move(Point to) { Begin(to); }
    void Line(Point to) { Current().points.push_back(to); }
    void Curve(Point first, Point second, Point to)
    {
        std::vector<Point>& points = Current().points;
        Flatten(points, {points.back(), first, second, to}, 0);
    }
    void Close()
    {
        Current().closed = true;
        m_closed = true;
    }

private:
    void DropBare()
    {
        if (!m_figures.empty() && !m_lined)
            m_figures.pop_back();
    }

    void Begin(Point at)
    {
        DropBare();
        m_figures.push_back({{at}, false});
        m_lined = false;
        m_closed = false;
    }

    // The figure being written; after a close, a new one from where the closed one began.
    Engine::FlatFigure& Current()
    {
        if (m_closed)
            Begin(m_figures.back().points.front());
        m_lined = true;
        return m_figures.back();
    }

    void Flatten(std::vector<Point>& points, const Bezier& c, int depth) const
    {
        const Point device[] = {m_window.toDevice(c.p0), m_window.toDevice(c.p1), m_window.toDevice(c.p2),
                                        m_window.toDevice(c.p3)};
        const bool hidden = m_window.area.MissesAll(device, 4);
        const bool done = depth == MostHalvings ||
                          (hidden ? !m_keepLength || Straying(c) <= LengthFlatness * PolygonLength(c)
                                  : Straying({device[0], device[1], device[2], device[3]}) <= DeviceTolerance);
        if (done) {
            points.push_back(c.p3);
            return;
        }
        const auto [first, second] = Halves(c);
        Flatten(points, first, depth + 1);
        Flatten(points, second, depth + 1);
    }

    const Engine::Window& m_window;
    bool m_keepLength;
    std::vector<Engine::FlatFigure> m_figures;
    bool m_lined = false;
    bool m_closed = false;
};

// Device pixels per user unit, roughly: the square root of the transform's area scale.
double UserTolerance(cairo_t* cr)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    return scale > 0.0 ? DeviceTolerance / scale : DeviceTolerance;
}

// How far the stroke reaches from its path, in half widths: a square cap's corners, a miter's tip.
double ReachFactor(const Shape& shape, const StrokeRequest& request)
{
    const D2D1_LINE_JOIN join = request.style.lineJoin;
    const bool mitered = join == D2D1_LINE_JOIN_MITER || join == D2D1_LINE_JOIN_MITER_OR_BEVEL;
    const bool joins = shape.sharpestJoin < std::numbers::pi;
    return std::max(std::numbers::sqrt2, mitered && joins ? MiterLimit(request.style) : 1.0);
}

// Only what the window shows is stroked; the outline is filled within the band, which keeps even a
// stroke millions of pixels wide where Cairo draws it exactly.
void StrokeWithEngine(cairo_t* cr, const DrawnPath& path, const StrokeRequest& request, const GuardBand& band,
                      double reach)
{
    const Engine::Window window = band.Around(reach + ShownMargin);
    const auto outline = Engine::StrokedArea(Flattener(window, Dashed(request))(path), request.width,
                                         EngineStyle(request), UserTolerance(cr), &window);
    DrawnPath polygons;
    for (const auto& polygon : outline) {
        if (polygon.empty())
            continue;
        polygons.MoveTo(polygon.front().x, polygon.front().y);
        for (const auto& point : polygon)
            polygons.LineTo(point.x, point.y);
        polygons.Close();
    }
    cairo_new_path(cr);
    band.AppendFilled(cr, polygons);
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

void StrokeShape(cairo_t* cr, const DrawnPath& path, const Shape& shape, const StrokeRequest& request,
                 const GuardBand& band)
{
    if (!(request.width > 0.0) || !std::isfinite(request.width) || !path.Finite())
        return;
    const double reach = request.width / 2 * ReachFactor(shape, request) * band.Scale();
    if (CairoStrokes(shape, request) && band.Holds(path, reach))
        StrokeWithCairo(cr, path, shape, request);
    else
        StrokeWithEngine(cr, path, request, band, reach);
}

} // namespace StandIn::D2D
