// Implementation::D2D::Math::Ellipse<T>: a centre and two radii, as D2D1_ELLIPSE.
#pragma once

#include "Point2D.h"

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class Ellipse {
public:
    Ellipse(const Point2D<T>& center, T radiusX, T radiusY) noexcept;
    Ellipse(const D2D1_ELLIPSE& src) noexcept;

    D2D1_ELLIPSE ToD2D1() const noexcept;

private:
    Point2D<T> m_center;
    T m_radiusX;
    T m_radiusY;
};

extern template class Ellipse<float>;

} // namespace Implementation::D2D::Math
