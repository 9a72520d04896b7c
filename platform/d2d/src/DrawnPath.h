// A path in user space, kept in double precision until the render target hands it to Cairo (whose
// own path holds 24.8 fixed point in device space).
#pragma once

#include "Cairo.h"
#include "Plane.h"

#include <cstddef>
#include <vector>

namespace StandIn::D2D {

class DrawnPath {
public:
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // A cubic Bezier from the current point through two control points.
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void Close();
    // Marks the path as made from a value that is not finite, even where no point shows it.
    void MarkNotFinite() noexcept { m_finite = false; }
    void Clear();

    bool Finite() const noexcept { return m_finite; }
    bool Empty() const noexcept { return m_steps.empty(); }
    // Every point of the path, the control points of its curves among them.
    const std::vector<Point>& Points() const noexcept { return m_points; }

    // Calls walker.Move(to), walker.Line(to), walker.Curve(first, second, to) and walker.Close() in the
    // order the path was made.
    template <class Walker>
    void Walk(Walker&& walker) const
    {
        const Point* p = m_points.data();
        for (const Step step : m_steps) {
            switch (step) {
            case Step::Move:
                walker.Move(*p++);
                break;
            case Step::Line:
                walker.Line(*p++);
                break;
            case Step::Curve:
                walker.Curve(p[0], p[1], p[2]);
                p += 3;
                break;
            case Step::Close:
                walker.Close();
                break;
            }
        }
    }

    // Writes the path into cr's current path as it is, in cr's user space.
    void AppendTo(cairo_t* cr) const;

private:
    enum class Step { Move, Line, Curve, Close };

    void Add(double x, double y);

    std::vector<Step> m_steps;
    // One point for a move or a line, three for a curve, none for a close, in step order.
    std::vector<Point> m_points;
    bool m_finite = true;
};

} // namespace StandIn::D2D
