#include "BezierSegment.h"

namespace Implementation::D2D::Math {

template <class T>
BezierSegment<T>::BezierSegment(const Point2D<T>& point1, const Point2D<T>& point2, const Point2D<T>& point3) noexcept
    : m_point1(point1), m_point2(point2), m_point3(point3)
{
}

template <class T>
D2D1_BEZIER_SEGMENT BezierSegment<T>::ToD2D1() const noexcept
{
    return D2D1_BEZIER_SEGMENT{m_point1.ToD2D1(), m_point2.ToD2D1(), m_point3.ToD2D1()};
}

template class BezierSegment<float>;

} // namespace Implementation::D2D::Math
