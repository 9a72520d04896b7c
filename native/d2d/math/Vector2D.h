// Implementation::D2D::Math::Vector2D<T>: a displacement, added to points.
#pragma once

namespace Implementation::D2D::Math {

// Instance: float.
template <class T>
class Vector2D {
public:
    Vector2D() noexcept;
    Vector2D(T x, T y) noexcept;

    T x() const noexcept { return m_x; }
    T y() const noexcept { return m_y; }
    T& x() noexcept { return m_x; }
    T& y() noexcept { return m_y; }

private:
    T m_x;
    T m_y;
};

extern template class Vector2D<float>;

} // namespace Implementation::D2D::Math
