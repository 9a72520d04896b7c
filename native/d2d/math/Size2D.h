// Implementation::D2D::Math::Size2D<T>: a width and a height, converted to D2D_SIZE_F or D2D_SIZE_U.
#pragma once

#include <d2d1.h>

#include <type_traits>

namespace Implementation::D2D::Math {

// Instances: float (D2D_SIZE_F) and unsigned int (D2D_SIZE_U).
template <class T>
class Size2D {
public:
    using D2D1Type = std::conditional_t<std::is_same_v<T, float>, D2D_SIZE_F, D2D_SIZE_U>;

    Size2D(T width, T height) noexcept;
    Size2D(const D2D1Type& src) noexcept;

    T& width() noexcept { return m_width; }
    T& height() noexcept { return m_height; }
    const T& width() const noexcept { return m_width; }
    const T& height() const noexcept { return m_height; }

    D2D1Type ToD2D1() const noexcept;

private:
    T m_width;
    T m_height;
};

extern template class Size2D<float>;
extern template class Size2D<unsigned int>;

} // namespace Implementation::D2D::Math
