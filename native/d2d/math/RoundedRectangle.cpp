#include "RoundedRectangle.h"

namespace Implementation::D2D::Math {

template <class T>
RoundedRectangle<T>::RoundedRectangle(const D2D1_ROUNDED_RECT& src) noexcept
    : m_rectangle(src.rect), m_radiusX(src.radiusX), m_radiusY(src.radiusY)
{
}

template <class T>
D2D1_ROUNDED_RECT RoundedRectangle<T>::ToD2D1() const noexcept
{
    return D2D1_ROUNDED_RECT{m_rectangle.ToD2D1(), m_radiusX, m_radiusY};
}

template class RoundedRectangle<float>;

} // namespace Implementation::D2D::Math
