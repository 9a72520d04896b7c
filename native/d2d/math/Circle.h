// Implementation::D2D::Math::Circle<T>: a centre and a radius, converted to an ellipse of equal radii.
#pragma once

#include "Point2D.h"

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class Circle {
public:
    Circle(const Point2D<T>& center, T radius) noexcept;

    D2D1_ELLIPSE ToD2D1() const noexcept;

private:
    Point2D<T> m_center;
    T m_radius;
};

extern template class Circle<float>;

} // namespace Implementation::D2D::Math
