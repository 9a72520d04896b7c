// D2D::Types::D2DPoint2U: a point in unsigned coordinates.
#pragma once

#include "D2DVector2U.h"

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is (0, 0). Arithmetic is modulo 2^32.
class D2DPoint2U final {
public:
    constexpr D2DPoint2U() noexcept = default;
    constexpr D2DPoint2U(std::uint32_t x, std::uint32_t y) noexcept : m_x(x), m_y(y) {}

    constexpr std::uint32_t get_X() const noexcept { return m_x; }
    constexpr void set_X(std::uint32_t value) noexcept { m_x = value; }
    constexpr std::uint32_t get_Y() const noexcept { return m_y; }
    constexpr void set_Y(std::uint32_t value) noexcept { m_y = value; }

    constexpr D2DPoint2U& operator+=(const D2DVector2U& vector) noexcept
    {
        m_x += vector.get_X();
        m_y += vector.get_Y();
        return *this;
    }
    constexpr D2DPoint2U& operator-=(const D2DVector2U& vector) noexcept
    {
        m_x -= vector.get_X();
        m_y -= vector.get_Y();
        return *this;
    }

private:
    std::uint32_t m_x = 0;
    std::uint32_t m_y = 0;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
