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
    struct CairoWriter {
        cairo_t* cr;
        void Move(Point to) const { cairo_move_to(cr, to.x, to.y); }
        void Line(Point to) const { cairo_line_to(cr, to.x, to.y); }
        void Curve(Point first, Point second, Point to) const
        {
            cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y);
        }
        void Close() const { cairo_close_path(cr); }
    };
    Walk(CairoWriter{cr});
}

} // namespace StandIn::D2D
