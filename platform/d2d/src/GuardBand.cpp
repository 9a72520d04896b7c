#include "GuardBand.h"

#include "Bezier.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace StandIn::D2D {

namespace {

using Stroke::Rect;

constexpr double BandMargin = 1 << 15; // device pixels around the target where Cairo is exact
constexpr double Flatness = 0.1;       // Cairo's default tolerance, in device pixels

Stroke::Affine AffineOf(const cairo_matrix_t& m) noexcept { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

Rect Widened(const Rect& r, double by) noexcept { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// A corner of a contour in device space and the edge that leads to it: a line, or a cubic that lies
// within the band. The edge into the first corner is the closing line.
struct Corner {
    Point at;
    bool curved = false;
    Point first{}, second{};
};
using Contour = std::vector<Corner>;

// Writes the contours of a path in device space: curves kept where they lie within the band, their
// chords where they cannot show, flattened where they cross the band's edge near the target.
class ContourWriter {
public:
    ContourWriter(const Stroke::Affine& toDevice, const Rect& band, const Rect& shown)
        : m_toDevice(toDevice), m_band(band), m_shown(shown)
    {
    }

    std::vector<Contour> operator()(const DrawnPath& path)
    {
        path.Walk(*this);
        return std::move(m_contours);
    }

    void Move(Point to) { m_contours.push_back({{m_toDevice(to)}}); }
    void Line(Point to) { Current().push_back({m_toDevice(to)}); }
    void Curve(Point first, Point second, Point to)
    {
        WriteCurve({Current().back().at, m_toDevice(first), m_toDevice(second), m_toDevice(to)}, 0);
    }
    void Close() { m_closed = true; }

private:
    // The contour being written; after a close, a new one from where the closed one began.
    Contour& Current()
    {
        if (m_closed && !m_contours.empty())
            m_contours.push_back({{m_contours.back().front().at}});
        m_closed = false;
        return m_contours.back();
    }

    void WriteCurve(const Bezier& c, int depth)
    {
        const Point points[] = {c.p0, c.p1, c.p2, c.p3};
        Contour& contour = Current();
        if (m_band.ContainsAll(points, 4)) {
            contour.push_back({c.p3, true, c.p1, c.p2});
        } else if (m_shown.MissesAll(points, 4) || depth == MostHalvings || Straying(c) <= Flatness) {
            contour.push_back({c.p3});
        } else {
            const auto [first, second] = Halves(c);
            WriteCurve(first, depth + 1);
            WriteCurve(second, depth + 1);
        }
    }

    const Stroke::Affine& m_toDevice;
    const Rect& m_band;
    const Rect& m_shown;
    std::vector<Contour> m_contours;
    bool m_closed = false;
};

// One side of Sutherland and Hodgman's clip: the winding number of every point inside is kept. A
// curved edge lies within the band, so only lines are cut.
Contour ClipToSide(const Contour& contour, const Rect& band, Stroke::Side side)
{
    Contour clipped;
    if (contour.empty())
        return clipped;
    Point previous = contour.back().at;
    bool previousInside = Inside(previous, band, side);
    for (const Corner& corner : contour) {
        const bool inside = Inside(corner.at, band, side);
        if (inside != previousInside)
            clipped.push_back({Crossing(previous, corner.at, band, side)});
        if (inside)
            clipped.push_back(corner);
        previous = corner.at;
        previousInside = inside;
    }
    return clipped;
}

void AppendContour(cairo_t* cr, const Contour& contour)
{
    if (contour.empty())
        return;
    cairo_move_to(cr, contour.front().at.x, contour.front().at.y);
    for (size_t i = 1; i < contour.size(); ++i) {
        const Corner& c = contour[i];
        if (c.curved)
            cairo_curve_to(cr, c.first.x, c.first.y, c.second.x, c.second.y, c.at.x, c.at.y);
        else
            cairo_line_to(cr, c.at.x, c.at.y);
    }
    cairo_close_path(cr);
}

} // namespace

GuardBand::GuardBand(cairo_t* cr, D2D1_SIZE_U pixels) noexcept
{
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    cairo_matrix_t inverse = device;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        cairo_matrix_init_identity(&inverse);
    m_toDevice = AffineOf(device);
    m_toUser = AffineOf(inverse);
    m_target = {0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    m_band = Widened(m_target, BandMargin);
}

bool GuardBand::Holds(const DrawnPath& path, double reach) const
{
    if (!(reach < BandMargin))
        return false;
    const Rect within = Widened(m_target, BandMargin - reach);
    for (const Point& point : path.Points()) {
        if (!within.Contains(m_toDevice(point)))
            return false;
    }
    return true;
}

void GuardBand::AppendFilled(cairo_t* cr, const DrawnPath& path) const
{
    if (!path.Finite())
        return;
    if (Holds(path, 0)) {
        path.AppendTo(cr);
        return;
    }
    const Rect shown = Widened(m_target, ShownMargin);
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    for (Contour& contour : ContourWriter(m_toDevice, m_band, shown)(path)) {
        for (const Stroke::Side side : Stroke::Sides)
            contour = ClipToSide(contour, m_band, side);
        AppendContour(cr, contour);
    }
    cairo_set_matrix(cr, &user);
}

Stroke::Window GuardBand::Around(double reach) const noexcept
{
    return {m_toDevice, m_toUser, Widened(m_target, reach)};
}

double GuardBand::Scale() const noexcept
{
    const Stroke::Affine& m = m_toDevice;
    const double sum = m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy;
    const double determinant = m.xx * m.yy - m.xy * m.yx;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
}

} // namespace StandIn::D2D
