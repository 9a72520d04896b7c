// Implementation::D2D::Math::RoundedRectangle<T>: a rectangle with corner radii, as D2D1_ROUNDED_RECT.
#pragma once

#include "Rectangle.h"

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class RoundedRectangle {
public:
    RoundedRectangle(const D2D1_ROUNDED_RECT& src) noexcept;

    D2D1_ROUNDED_RECT ToD2D1() const noexcept;

private:
    Rectangle<T> m_rectangle;
    T m_radiusX;
    T m_radiusY;
};

extern template class RoundedRectangle<float>;

} // namespace Implementation::D2D::Math
