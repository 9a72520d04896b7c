#include "Vector2D.h"

namespace Implementation::D2D::Math {

template <class T>
Vector2D<T>::Vector2D() noexcept : m_x(0), m_y(0)
{
}

template <class T>
Vector2D<T>::Vector2D(T x, T y) noexcept : m_x(x), m_y(y)
{
}

template class Vector2D<float>;

} // namespace Implementation::D2D::Math
