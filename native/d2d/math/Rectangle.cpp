#include "Rectangle.h"

namespace Implementation::D2D::Math {

template <class T>
Rectangle<T>::Rectangle(const Point2D<T>& topLeft, const Point2D<T>& bottomRight) noexcept
    : m_topLeft(topLeft), m_bottomRight(bottomRight)
{
}

template <class T>
Rectangle<T>::Rectangle(const D2D1Type& src) noexcept : m_topLeft(src.left, src.top), m_bottomRight(src.right, src.bottom)
{
}

template <class T>
typename Rectangle<T>::D2D1Type Rectangle<T>::ToD2D1() const noexcept
{
    return D2D1Type{m_topLeft.x(), m_topLeft.y(), m_bottomRight.x(), m_bottomRight.y()};
}

template class Rectangle<float>;
template class Rectangle<unsigned int>;

} // namespace Implementation::D2D::Math
