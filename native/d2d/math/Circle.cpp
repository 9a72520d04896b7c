#include "Circle.h"

namespace Implementation::D2D::Math {

template <class T>
Circle<T>::Circle(const Point2D<T>& center, T radius) noexcept : m_center(center), m_radius(radius)
{
}

template <class T>
D2D1_ELLIPSE Circle<T>::ToD2D1() const noexcept
{
    return D2D1_ELLIPSE{m_center.ToD2D1(), m_radius, m_radius};
}

template class Circle<float>;

} // namespace Implementation::D2D::Math
