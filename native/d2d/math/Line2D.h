// Implementation::D2D::Math::Line2D<T>: two end points.
#pragma once

#include "Point2D.h"

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class Line2D {
public:
    Line2D() noexcept = default;

    const Point2D<T>& p0() const noexcept { return m_p0; }
    const Point2D<T>& p1() const noexcept { return m_p1; }
    void setP0(const Point2D<T>& value) noexcept { m_p0 = value; }
    void setP1(const Point2D<T>& value) noexcept { m_p1 = value; }

private:
    Point2D<T> m_p0;
    Point2D<T> m_p1;
};

extern template class Line2D<float>;

} // namespace Implementation::D2D::Math
