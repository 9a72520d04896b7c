// Implementation::D2D::Math::BezierSegment<T>: a cubic Bézier segment's three control points.
#pragma once

#include "Point2D.h"

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class BezierSegment {
public:
    BezierSegment(const Point2D<T>& point1, const Point2D<T>& point2, const Point2D<T>& point3) noexcept;

    D2D1_BEZIER_SEGMENT ToD2D1() const noexcept;

private:
    Point2D<T> m_point1;
    Point2D<T> m_point2;
    Point2D<T> m_point3;
};

extern template class BezierSegment<float>;

} // namespace Implementation::D2D::Math
