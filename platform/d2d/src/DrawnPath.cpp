#include "DrawnPath.h"

#include <cmath>

namespace StandIn::D2D {

void DrawnPath::Add(double x, double y)
{
    m_finite = m_finite && std::isfinite(x) && std::isfinite(y);
    m_points.push_back({x, y});
}

void DrawnPath::MoveTo(double x, double y)
{
    m_steps.push_back(Step::Move);
    Add(x, y);
}

void DrawnPath::LineTo(double x, double y)
{
    m_steps.push_back(Step::Line);
    Add(x, y);
}

void DrawnPath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    m_steps.push_back(Step::Curve);
    Add(x1, y1);
    Add(x2, y2);
    Add(x3, y3);
}

void DrawnPath::Close() { m_steps.push_back(Step::Close); }

void DrawnPath::Clear()
{
    m_steps.clear();
    m_points.clear();
    m_finite = true;
}

void DrawnPath::AppendTo(cairo_t* cr) const
{
    const Point* p = m_points.data();
    for (const Step step : m_steps) {
        switch (step) {
        case Step::Move:
            cairo_move_to(cr, p->x, p->y);
            ++p;
            break;
        case Step::Line:
            cairo_line_to(cr, p->x, p->y);
            ++p;
            break;
        case Step::Curve:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            p += 3;
            break;
        case Step::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

} // namespace StandIn::D2D
