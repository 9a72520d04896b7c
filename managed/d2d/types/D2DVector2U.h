// D2D::Types::D2DVector2U: a displacement in unsigned coordinates.
#pragma once

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is (0, 0). Arithmetic is modulo 2^32.
class D2DVector2U final {
public:
    constexpr D2DVector2U() noexcept = default;
    constexpr D2DVector2U(std::uint32_t x, std::uint32_t y) noexcept : m_x(x), m_y(y) {}

    constexpr std::uint32_t get_X() const noexcept { return m_x; }
    constexpr void set_X(std::uint32_t value) noexcept { m_x = value; }
    constexpr std::uint32_t get_Y() const noexcept { return m_y; }
    constexpr void set_Y(std::uint32_t value) noexcept { m_y = value; }

    constexpr D2DVector2U& operator+=(const D2DVector2U& vector) noexcept
    {
        m_x += vector.m_x;
        m_y += vector.m_y;
        return *this;
    }
    constexpr D2DVector2U& operator-=(const D2DVector2U& vector) noexcept
    {
        m_x -= vector.m_x;
        m_y -= vector.m_y;
        return *this;
    }
    constexpr D2DVector2U& operator*=(std::uint32_t factor) noexcept
    {
        m_x *= factor;
        m_y *= factor;
        return *this;
    }
    // Integer division of each component; DivideByZeroException for a zero divisor.
    D2DVector2U& operator/=(std::uint32_t divisor);

private:
    std::uint32_t m_x = 0;
    std::uint32_t m_y = 0;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
