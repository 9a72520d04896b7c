#include "Ellipse.h"

namespace Implementation::D2D::Math {

template <class T>
Ellipse<T>::Ellipse(const Point2D<T>& center, T radiusX, T radiusY) noexcept
    : m_center(center), m_radiusX(radiusX), m_radiusY(radiusY)
{
}

template <class T>
Ellipse<T>::Ellipse(const D2D1_ELLIPSE& src) noexcept
    : m_center(src.point), m_radiusX(src.radiusX), m_radiusY(src.radiusY)
{
}

template <class T>
D2D1_ELLIPSE Ellipse<T>::ToD2D1() const noexcept
{
    return D2D1_ELLIPSE{m_center.ToD2D1(), m_radiusX, m_radiusY};
}

template class Ellipse<float>;

} // namespace Implementation::D2D::Math
