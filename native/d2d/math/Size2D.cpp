#include "Size2D.h"

namespace Implementation::D2D::Math {

template <class T>
Size2D<T>::Size2D(T width, T height) noexcept : m_width(width), m_height(height)
{
}

template <class T>
Size2D<T>::Size2D(const D2D1Type& src) noexcept : m_width(src.width), m_height(src.height)
{
}

template <class T>
typename Size2D<T>::D2D1Type Size2D<T>::ToD2D1() const noexcept
{
    return D2D1Type{m_width, m_height};
}

template class Size2D<float>;
template class Size2D<unsigned int>;

} // namespace Implementation::D2D::Math
