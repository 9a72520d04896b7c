// Implementation::D2D::Math::Point2D<T>: a point, converted to D2D_POINT_2F or D2D_POINT_2U.
#pragma once

#include "Vector2D.h"

#include <d2d1.h>

#include <type_traits>

namespace Implementation::D2D::Math {

// Instances: float (D2D_POINT_2F) and unsigned int (D2D_POINT_2U).
template <class T>
class Point2D {
public:
    using D2D1Type = std::conditional_t<std::is_same_v<T, float>, D2D_POINT_2F, D2D_POINT_2U>;

    Point2D() noexcept;
    Point2D(T x, T y) noexcept;
    Point2D(const D2D1Type& src) noexcept;

    T x() const noexcept { return m_x; }
    T y() const noexcept { return m_y; }
    T& x() noexcept { return m_x; }
    T& y() noexcept { return m_y; }
    void setX(T value) noexcept { m_x = value; }
    void setY(T value) noexcept { m_y = value; }
    void set(const D2D1Type& src) noexcept;

    Point2D& operator+=(const Vector2D<T>& vector) noexcept;

    D2D1Type ToD2D1() const noexcept;

private:
    T m_x;
    T m_y;
};

// The point moved by the vector.
template <class T>
Point2D<T> operator+(const Point2D<T>& p, const Vector2D<T>& v) noexcept;

extern template class Point2D<float>;
extern template class Point2D<unsigned int>;
extern template Point2D<float> operator+(const Point2D<float>& p, const Vector2D<float>& v) noexcept;

} // namespace Implementation::D2D::Math
