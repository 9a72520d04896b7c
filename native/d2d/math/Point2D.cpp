#include "Point2D.h"

namespace Implementation::D2D::Math {

template <class T>
Point2D<T>::Point2D() noexcept : m_x(0), m_y(0)
{
}

template <class T>
Point2D<T>::Point2D(T x, T y) noexcept : m_x(x), m_y(y)
{
}

template <class T>
Point2D<T>::Point2D(const D2D1Type& src) noexcept : m_x(src.x), m_y(src.y)
{
}

template <class T>
void Point2D<T>::set(const D2D1Type& src) noexcept
{
    m_x = src.x;
    m_y = src.y;
}

template <class T>
Point2D<T>& Point2D<T>::operator+=(const Vector2D<T>& vector) noexcept
{
    m_x += vector.x();
    m_y += vector.y();
    return *this;
}

template <class T>
typename Point2D<T>::D2D1Type Point2D<T>::ToD2D1() const noexcept
{
    return D2D1Type{m_x, m_y};
}

template <class T>
Point2D<T> operator+(const Point2D<T>& p, const Vector2D<T>& v) noexcept
{
    Point2D<T> sum(p);
    sum += v;
    return sum;
}

template class Point2D<float>;
template class Point2D<unsigned int>;
template Point2D<float> operator+(const Point2D<float>& p, const Vector2D<float>& v) noexcept;

} // namespace Implementation::D2D::Math
