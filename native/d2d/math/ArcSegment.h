// Implementation::D2D::Math::ArcSegment<T>: an elliptical arc from a start to an end point.
#pragma once

#include "Point2D.h"
#include "Vector2D.h"

namespace Implementation::D2D::Math {

// Instance: float. Direct2D's segment has no start point and no sweep angle: the start is where the
// figure begins, and the sweep angle is only stored.
template <class T>
class ArcSegment {
public:
    // The values of D2D1_SWEEP_DIRECTION and D2D1_ARC_SIZE.
    enum SweepDirection : UINT32 { CounterClockwise = 0, Clockwise = 1 };
    enum ArcSize : UINT32 { Small = 0, Large = 1 };

    ArcSegment() noexcept;

    const Point2D<T>& startPoint() const noexcept { return m_startPoint; }
    void setStartPoint(const Point2D<T>& value) noexcept { m_startPoint = value; }
    void setEndPoint(const Point2D<T>& value) noexcept { m_endPoint = value; }
    void setRadius(const Vector2D<T>& value) noexcept { m_radius = value; }
    void setSweepAngle(T value) noexcept { m_sweepAngle = value; }
    void setRotationAngle(T value) noexcept { m_rotationAngle = value; }
    void setSweepDirection(SweepDirection value) noexcept { m_sweepDirection = value; }
    void setArcSize(ArcSize value) noexcept { m_arcSize = value; }

    D2D1_ARC_SEGMENT ToD2D1() const noexcept;

private:
    Point2D<T> m_startPoint;
    Point2D<T> m_endPoint;
    Vector2D<T> m_radius;
    T m_sweepAngle;
    T m_rotationAngle;
    SweepDirection m_sweepDirection;
    ArcSize m_arcSize;
};

extern template class ArcSegment<float>;

} // namespace Implementation::D2D::Math
